#pragma once
// The tutorial's exit: the pip flying in is held, the level end is recorded, the storm picture covers
// the screen and the next level opens straight away as a pickup run.
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class Collider2D;
class LevelData;
class ParticleSystem;
class VirtualCamera;

class TutorialLevelEndTrigger : public SceneComponent {
public:
    static void Describe(Type<TutorialLevelEndTrigger>& type);

    /// Starts the end sequence, fired or not.
    void TutorialEnd();

    bool _hasBeenTriggered = false;
    LevelData* _nextLevel = nullptr;
    Ref<ParticleSystem> _lightning;
    Ref<ParticleSystem> _Smoke;
    Ref<SceneObject> cam;  // the end's virtual camera; kept for the scene

    static constexpr float kLoadDelay = 1;  // seconds of the storm picture before the next level loads

private:
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine EndSequence();
    /// Stores the tutorial level's record as finished.
    void RecordTutorialFinished();
    RoutineHandle _ending;
};
