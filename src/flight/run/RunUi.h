#pragma once
// The level's UI pieces that a run drives, reached through the UI manager's references; null where
// the main scene has no UI or lacks that piece.
#include "ui/core/UI_Manager.h"

template <class T>
T* RunUi(Ref<T> UI_Manager::*piece) {
    UI_Manager* ui = UI_Manager::Instance();
    return ui ? (ui->*piece).Get() : nullptr;
}
