/*
 * Places boxes, calls Update and reads back the overlaps it reported to a Recorder. Changes to the
 * volumes take no listener, so their effect is heard at the next Update. The Recorder only
 * appends, so it is cleared wherever a step counts its own events alone.
 */
#include "platform/physics/TriggerVolumes.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/Log.h"

namespace {
struct Heard {
    ContactPhase phase;
    uint64_t self, other;
};

struct Recorder : TriggerVolumes::Listener {
    void OnVolumeOverlap(ContactPhase phase, uint64_t self, uint64_t other) override {
        heard.push_back({phase, self, other});
    }
    std::vector<Heard> heard;
};

// The second value is half the edge length: a half of 2 round the origin spans -2 to 2 on each
// axis.
Bounds Box(Vec3 center, float half = 1) { return {center, Vec3(half)}; }

TEST(TriggerVolumesTest, ReportsTriggerPairsAsTheyBeginStayAndEnd) {
    TriggerVolumes volumes;
    Recorder recorder;
    auto zone = volumes.Add(Box({0, 0, 0}, 2), true, 1);
    auto pip = volumes.Add(Box({10, 0, 0}), false, 2);
    volumes.Add(Box({0, 0, 0}), false, 3);     // a solid in the zone: counts, one side is a trigger
    volumes.Add(Box({0.5f, 0, 0}), false, 4);  // two solids never pair with each other
    volumes.Update(&recorder);
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0].other, 3u);
    EXPECT_EQ(recorder.heard[1].other, 4u);

    recorder.heard.clear();
    // Now spans 1.5 to 3.5 in x, while the zone reaches to 2.
    volumes.Move(pip, Box({2.5f, 0, 0}));
    volumes.Update(&recorder);
    EXPECT_EQ(recorder.heard.size(), 3u);
    // In pair order: the new one first, then the two that stay.
    EXPECT_EQ(recorder.heard[0].phase, ContactPhase::Begin);
    EXPECT_EQ(recorder.heard[0].self, 1u);
    EXPECT_EQ(recorder.heard[0].other, 2u);
    EXPECT_EQ(recorder.heard[1].phase, ContactPhase::Stay);

    recorder.heard.clear();
    volumes.Move(pip, Box({2.5f, 0, 5}));  // beside it in depth only
    // A disabled volume pairs with nothing, so the two solids still inside the zone are reported
    // as ended too.
    volumes.SetEnabled(zone, false);
    volumes.Update(&recorder);
    ASSERT_EQ(recorder.heard.size(), 3u);
    for (const Heard& h : recorder.heard) EXPECT_EQ(h.phase, ContactPhase::End);

    recorder.heard.clear();
    volumes.SetEnabled(zone, true);
    volumes.Update(&recorder);
    volumes.Remove(zone);
    volumes.Update(&recorder);
    // The pip still lies at z = 4 to 6, past the zone's end at 2, so only the two solids begin
    // again.
    EXPECT_EQ(recorder.heard.size(), 4u);  // two begins, two ends
    EXPECT_EQ(recorder.heard.back().phase, ContactPhase::End);
}

TEST(TriggerVolumesTest, NonFiniteBoxIsRefused) {
    // Set on Log itself, not on an object, so it would outlast this test if not put back at the
    // end.
    Log::SetQuiet(true);
    Log::ResetFaults();
    TriggerVolumes volumes;
    Recorder recorder;
    volumes.Add(Box({0, 0, 0}), true, 1);
    auto other = volumes.Add(Box({0, 0, 0}), false, 2);
    volumes.Move(other, Box({std::numeric_limits<float>::quiet_NaN(), 0, 0}));
    EXPECT_EQ(Log::FaultCount(), 1);
    volumes.Update(&recorder);
    EXPECT_EQ(recorder.heard.size(), 1u);  // still where it was
    Log::ResetFaults();
    Log::SetQuiet(false);
}
}  // namespace
