#pragma once
// Marks the UI that stays for the whole life of the app; the game's globals hold it.
#include "platform/SceneComponent.h"

class UI_Permanent : public SceneComponent {
public:
    static void Describe(Type<UI_Permanent>&) {}
};
