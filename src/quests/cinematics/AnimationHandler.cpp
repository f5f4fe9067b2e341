/*
 * Starts clips on a robot's rig and remembers the playback last started. The rig comes from the
 * authored reference or, failing that, from the same object when it starts.
 */
#include "quests/cinematics/AnimationHandler.h"

void AnimationHandler::Describe(Type<AnimationHandler>& type) {
    type.FIELD(skeleton).FIELD(_EnterAnimation).FIELD(_LeaveAnimation).FIELD(_TalkAnimation);
    type.FIELD(_QuestTriggerAnimation).FIELD(_QuestFinishAnimation).FIELD(_QuestReadyToFinishAnimation);
    type.FIELD(sounds);
    type.ACTION(PlayAnimation);
}

void AnimationHandler::OnStart() {
    if (!skeleton) skeleton = GetComponent<RigAnimation>();
    if (RigAnimation* rig = skeleton.Get(); rig && !_EnterAnimation.empty())
        _activeTrack = rig->Play(0, _EnterAnimation, false);
}

void AnimationHandler::PlayAnimation(std::string name, bool loop, int track) {
    if (name.empty()) name = _TalkAnimation;
    if (name.empty()) return;
    RigAnimation* rig = skeleton.Get();
    if (!rig) return;
    // The sounds listed beside the clips stay silent: a robot is heard through its lines' voices only.
    RigPlayback playback = rig->Play(track, name, loop);
    // A clip that could not start leaves _activeTrack on the playback before it, and weight and
    // time scale are not touched.
    if (!playback) return;
    playback.SetWeight(1);
    playback.SetTimeScale(1);
    _activeTrack = playback;
}
