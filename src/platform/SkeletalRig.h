#pragma once
// Skeletal rigs: figures of bones and slots that play clips on numbered tracks (pips, robots, the
// figures of cinematics). Rig files are described in docs/formats/rig.md. In a scene, RigAnimation
// holds one and advances it each frame; plain code uses SkeletalRig directly:
//
//   auto data = LoadRigFile(path, "rigs/pip.yaml");      // shared by every pip
//   SkeletalRig rig(data);
//   rig.Player().Play(0, "fly", true);
//   rig.localPoseUpdated.Add([](RigPose& pose) { pose.FindBone("head")->rotation = 10; });
//   rig.Update(dt);                                        // once a frame
//   BuildRigDrawList(rig.Pose(), &atlas, drawList);        // for the renderer
#include <memory>
#include <string_view>

#include "platform/animation/rig/RigAnimation.h"
#include "platform/animation/rig/RigAsset.h"
#include "platform/animation/rig/RigClip.h"
#include "platform/animation/rig/RigCurve.h"
#include "platform/animation/rig/RigData.h"
#include "platform/animation/rig/RigDrawList.h"
#include "platform/animation/rig/RigListeners.h"
#include "platform/animation/rig/RigLoader.h"
#include "platform/animation/rig/RigPlayer.h"
#include "platform/animation/rig/RigPose.h"
#include "platform/animation/rig/RigRenderer.h"
#include "platform/animation/rig/RigRepack.h"
#include "platform/animation/rig/RigSkin.h"

/// One figure: a pose and a player over shared rig data.
class SkeletalRig {
public:
    SkeletalRig() = default;
    explicit SkeletalRig(std::shared_ptr<const RigData> data) { Reset(std::move(data)); }
    SkeletalRig(const SkeletalRig&) = delete;
    SkeletalRig& operator=(const SkeletalRig&) = delete;

    /// Starts over from `data`: setup pose, default skin, no flip, no clips. Listeners stay, so that
    /// code that bends bones keeps working across a re-initialisation.
    void Reset(std::shared_ptr<const RigData> data);
    void Reset() { Reset(_pose.Data()); }
    bool HasData() const { return _pose.Data() != nullptr; }
    const std::shared_ptr<const RigData>& Data() const { return _pose.Data(); }

    RigPose& Pose() { return _pose; }
    const RigPose& Pose() const { return _pose; }
    RigPlayer& Player() { return _player; }
    const RigPlayer& Player() const { return _player; }

    /// One frame: the clips advance and are laid over the pose's base, `localPoseUpdated` runs (bones'
    /// local values may be changed there), then the world transforms follow.
    void Update(float seconds);

    /// Called after the clips are laid and before the world transforms; the place for code to set a
    /// bone's local rotation, since every frame starts again from the setup pose.
    RigListeners<RigPose&> localPoseUpdated;

    // Shorthands for the common calls.
    RigPlayback Play(int track, std::string_view clip, bool loop) { return _player.Play(track, clip, loop); }
    RigPlayback Queue(int track, std::string_view clip, bool loop, float delay = 0) {
        return _player.Queue(track, clip, loop, delay);
    }
    const RigClip* FindClip(std::string_view name) const;
    RigBone* FindBone(std::string_view name) { return _pose.FindBone(name); }
    RigSlot* FindSlot(std::string_view name) { return _pose.FindSlot(name); }
    void SetFlipX(bool flip) { _pose.SetFlipX(flip); }
    bool FlipX() const { return _pose.FlipX(); }
    /// The rig's skin of that name; false (and no change) when it has none.
    bool SetSkin(std::string_view name);

private:
    RigPose _pose;
    RigPlayer _player;
};
