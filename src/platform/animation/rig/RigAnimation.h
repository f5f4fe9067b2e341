#pragma once
// A rig in a scene: its figure and the clips it plays, advanced once a frame with the other animation.
#include <map>
#include <string>

#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/animation/AnimatedSystem.h"
#include "platform/animation/rig/RigAsset.h"
#include "platform/animation/rig/RigPlayer.h"

class SkeletalRig;

class RigAnimation : public SceneComponent {
public:
    static void Describe(Type<RigAnimation>& type) {
        type.FIELD(rig).Required().FIELD(skin).FIELD(startClip).FIELD(loop).FIELD(timeScale).FIELD(flipX);
        type.FIELD(onEvent).FIELD(currentClip);
        type.ACTION(PlayClip).ACTION(QueueClip).ACTION(ClearTrack).ACTION(SetTrackWeight);
        type.ACTION(SetFlipX).ACTION(SetSkin).ACTION(Reinitialise);
    }

    RigAsset* rig = nullptr;
    std::string skin;       // empty: the default skin alone
    std::string startClip;  // played on track 0 when the figure is made; empty: the setup pose
    bool loop = true;
    float timeScale = 1;
    bool flipX = false;
    /// Clip events by name, for content to wire: `onEvent: {puff: [{target: Smoke, call: ...}]}`.
    std::map<std::string, SceneEvent> onEvent;
    std::string currentClip;  // what track 0 plays, as of the last frame; for the driver

    RigAnimation();
    ~RigAnimation() override;

    /// The figure, made on first use from `rig`, `skin`, `startClip` and `loop`.
    SkeletalRig& Rig();
    /// Makes the figure again from the fields. Without `overwrite`, a figure already made is kept.
    void Initialise(bool overwrite);
    void Reinitialise() { Initialise(true); }

    RigPlayback Play(int track, const std::string& clip, bool loopClip);
    /// Actions for content and the driver; a clip the rig lacks changes nothing.
    void PlayClip(int track, std::string clip, bool loopClip) { Play(track, clip, loopClip); }
    void QueueClip(int track, std::string clip, bool loopClip, float delay);
    void ClearTrack(int track);
    void SetTrackWeight(int track, float weight);
    void SetFlipX(bool flip);
    /// False when the rig has no skin of that name.
    bool SetSkin(std::string name);

    /// One frame of `seconds`.
    void Advance(float seconds);
    /// One frame of game time; the rig system calls it.
    void Animate();

private:
    void OnCreate() override { Initialise(false); }
    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<SkeletalRig> _rig;
    int _noticeListener = 0;
};

/// Advances every active rig in the frame's animation phase.
class RigSystem : public AnimatedSystem<RigAnimation> {};
