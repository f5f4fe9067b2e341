// The cost of one figure's frame: three tracks laid over a pip-sized rig, the pose update, and its
// draw list.
#include <benchmark/benchmark.h>

#include "platform/SkeletalRig.h"

namespace {
// Builds a rig in memory, with one slot and one attachment for each bone and three clips that key
// every bone.
std::shared_ptr<const RigData> PipSizedRig(int bones) {
    auto data = std::make_shared<RigData>();
    auto skin = std::make_shared<RigSkin>(RigData::DefaultSkinName);
    for (int i = 0; i < bones; ++i) {
        RigBoneData bone;
        bone.name = "bone" + std::to_string(i);
        // The bones form a binary tree: 1 and 2 hang from 0, 3 and 4 from 1. A parent's index is
        // always lower than its child's, so it is already in the list.
        bone.parent = i == 0 ? -1 : (i - 1) / 2;
        bone.position = {2, 1};
        data->bones.push_back(bone);
        RigSlotData slot;
        slot.name = "slot" + std::to_string(i);
        slot.bone = i;
        slot.attachment = "part";
        data->slots.push_back(slot);
        RigAttachment part;
        part.sprite = "pip/part" + std::to_string(i);
        part.size = {3, 2};
        // The slot index and the name "part" must match the slot above, which names its attachment
        // the same way.
        skin->Set(i, "part", part);
    }
    data->skins.push_back(skin);
    for (const char* name : {"fly", "ground", "hold"}) {
        RigClip clip;
        clip.name = name;
        for (int i = 0; i < bones; ++i) {
            RigBoneKeys keys;
            keys.bone = i;
            // The rotation ends on the value it starts from, so a looping track doesn't jump in
            // angle.
            keys.rotate = {{0, 0, RigCurve::Bezier(0.4f, 0, 0.6f, 1)}, {0.5f, 20, {}}, {1, 0, {}}};
            keys.translate = {{0, Vec2(0), {}}, {1, Vec2(0, 1), {}}};
            clip.bones.push_back(keys);
        }
        data->clips.push_back(clip);
    }
    data->defaultMix = 0.2f;
    // Called once all bones, slots, skins and clips are in place, before the data is shared as
    // const.
    data->Finish();
    return data;
}

void RigFrame(benchmark::State& state) {
    SkeletalRig rig(PipSizedRig(static_cast<int>(state.range(0))));
    rig.Play(0, "fly", true);
    rig.Play(1, "ground", true).SetWeight(0.6f);
    rig.Play(2, "hold", true).SetWeight(0.3f);
    // Bone(1) is used unchecked, so the rig needs at least two bones; the sizes run here are 24
    // and 64.
    rig.localPoseUpdated.Add([](RigPose& pose) { pose.Bone(1)->rotation += 5; });
    // Kept outside the loop, so each frame fills the same list again.
    RigDrawList list;
    for (auto _ : state) {
        rig.Update(1.0f / 60);
        BuildRigDrawList(rig.Pose(), nullptr, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " bones and slots");
}
BENCHMARK(RigFrame)->Arg(24)->Arg(64);
}  // namespace
