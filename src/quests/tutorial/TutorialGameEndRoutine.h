#pragma once
// Ends the tutorial by switching the main game state to the level that follows it.
#include "platform/SceneComponent.h"

class LevelData;

class TutorialGameEndRoutine : public SceneComponent {
public:
    static void Describe(Type<TutorialGameEndRoutine>& type);

    /// The first launch is done and stored; the main game state becomes `levels` with that level.
    void StartEndSequence();

    LevelData* levelToPlayAfter = nullptr;
};
