#pragma once
// The tutorial's own run start, bound to its spawn point's start event: the pip at the spawn point,
// Eddy's talk and the level's rocket and rubble put back, the intro timeline, the quest set up and
// the run waiting for the first touch. The first launch counts as done from here on.
#include <vector>

#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class EddyConversationManager;
class FallingBGObjectsTrigger;
class RocketLaunchTrigger;
class TimelinePlayer;

class TutorialStateGameRoutine : public SceneComponent {
public:
    static void Describe(Type<TutorialStateGameRoutine>& type);

    /// Starts a tutorial run; a start routine of an earlier run still going is stopped first.
    void StartGame();

    Ref<TimelinePlayer> startDirector;  // optional
    RoutineHandle _startGameRoutine;
    Ref<SceneObject> _Pickup;
    Ref<SceneObject> _Eddy;
    Ref<EddyConversationManager> eddyConversationManager;
    std::vector<Ref<RocketLaunchTrigger>> rocketTriggers;
    std::vector<Ref<FallingBGObjectsTrigger>> fallingObjectsTriggers;

    static constexpr float kHideDelay = 1;  // seconds after the run is Ready

private:
    ResumableRoutine StartGameRoutine();
};
