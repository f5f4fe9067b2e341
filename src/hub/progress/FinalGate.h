#pragma once
// The hub's gate that stays shut until the game has been finished. The first hub entry after the finish
// opens it with its event; from then on it is simply open. Reached as Globals::finalGateObject.
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class FinalGate : public SceneComponent {
public:
    static void Describe(Type<FinalGate>& type) {
        type.FIELD(finalGate)
            .FIELD(onFirstFinished)
            .FIELD(onOpened)
            .ACTION(OpenFinalGate)
            .ACTION(FirstTimeFinished);
    }

    Ref<SceneObject> finalGate;  // the shut gate
    SceneEvent onFirstFinished;
    SceneEvent onOpened;  // each time the gate opens, or is found open as the hub comes up

    void OpenFinalGate();
    /// Opens the gate, raises the event and stores finish state 2, so the event comes once.
    void FirstTimeFinished();

private:
    void OnEnabled() override;
};
