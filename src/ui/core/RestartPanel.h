#pragma once
// The panel shown after the game has been reset: its button leaves the app (on a phone the app only
// moves to the background and keeps running).
#include "platform/SceneComponent.h"

class RestartPanel : public SceneComponent {
public:
    static void Describe(Type<RestartPanel>& type) { type.ACTION(Close); }

    void Close();
};
