/*
 * Hides the shut gate and raises its events, on enabling whenever the saved finish state is above
 * 0.
 */
#include "hub/progress/FinalGate.h"

#include "core/save/SaveLoad.h"

void FinalGate::OnEnabled() {
    if (SaveLoad::LoadGameFinishedState() > 0) OpenFinalGate();
}

void FinalGate::OpenFinalGate() {
    if (finalGate) finalGate->SetActive(false);
    onOpened.Raise();
}

void FinalGate::FirstTimeFinished() {
    OpenFinalGate();
    onFirstFinished.Raise();
    SaveLoad::SaveGameFinishState(2);
}
