#pragma once
// Drives a robot's rig: its enter clip when it starts, any named clip on request. The talking robots
// and Mel's delivery play their talk, leave and quest clips through it. It plays no sound: the robots'
// voices belong to their lines.
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "platform/SceneComponent.h"
#include "platform/SkeletalRig.h"

/// A clip and the sound authored beside it; kept as data, played by nothing.
struct AnimationSound {
    static void Describe(Type<AnimationSound>& type) { type.FIELD(animation).FIELD(sound); }
    std::string animation;
    SFXenums sound = SFXenums::none;
};

class AnimationHandler : public SceneComponent {
public:
    static void Describe(Type<AnimationHandler>& type);

    /// Plays `name` on `track`, at full weight and speed; an empty name plays the talk clip, and with
    /// no talk clip either nothing changes.
    void PlayAnimation(std::string name, bool loop, int track);

    Ref<RigAnimation> skeleton;  // the robot's rig
    std::string _EnterAnimation, _LeaveAnimation, _TalkAnimation;
    std::string _QuestTriggerAnimation, _QuestFinishAnimation, _QuestReadyToFinishAnimation;
    RigPlayback _activeTrack;  // the clip last started
    std::vector<AnimationSound> sounds;

private:
    void OnStart() override;
};
