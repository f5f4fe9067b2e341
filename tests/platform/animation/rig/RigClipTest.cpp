/*
 * Checks clip sampling without a player: curves turn a fraction of time into a fraction of value,
 * and Apply writes a clip's values at a given time into a pose. Apply changes only what the clip
 * keys, so a pose used again for another clip must first go through ResetToBase.
 */
#include <gtest/gtest.h>

#include "TestRig.h"

TEST(RigCurve, EasesBetweenKeys) {
    struct Case {
        RigCurve curve;
        float t, expected;
    };
    const Case cases[] = {
        {RigCurve::Linear(), 0.25f, 0.25f},
        {RigCurve::Stepped(), 0.99f, 0},
        {RigCurve::Stepped(), 1, 1},
        // Symmetric ease-in-out: half way in time is half way in value, and the first quarter is slow.
        {RigCurve::Bezier(0.5f, 0, 0.5f, 1), 0.5f, 0.5f},
        {RigCurve::Bezier(0.5f, 0, 0.5f, 1), 0.25f, 0.1059f},
        // Handles at the corners give a straight line whatever the solver does at the flat ends.
        {RigCurve::Bezier(0, 0, 1, 1), 0.7f, 0.7f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Ease(c.t), c.expected, 1e-3f) << "t " << c.t;
}

TEST(RigClip, SampledAtTimesGivesKeyedPose) {
    auto data = LoadTestRig();
    RigPose pose(data);
    RigBone& upper = *pose.FindBone("upper");
    struct Case {
        const char* clip;
        float time;
        float rotation;
        Vec2 position;
        Vec2 scale;
    };
    // Translate keys are offsets from the base position: step at 1 s gives (10, 0) + (2, 4) = (12,
    // 4). ease runs from 1 to 3 over 2 s, so 0.5 s is a quarter of the way in time and the scale
    // is 1 + 2 * 0.1059 = 1.2118.
    const Case cases[] = {
        {"raise", 0, 0, {10, 0}, {1, 1}},   {"raise", 0.5f, 45, {10, 0}, {1, 1}},
        {"raise", 3, 90, {10, 0}, {1, 1}},  // held after the last key
        {"step", 0.9f, 0, {10, 0}, {1, 1}}, {"step", 1, 0, {12, 4}, {1, 1}},
        {"ease", 1, 0, {10, 0}, {2, 2}},    {"ease", 0.5f, 0, {10, 0}, {1.2118f, 1.2118f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " at " << c.time);
        // Without the reset, the 90 degrees raise leaves behind would still be there in the step
        // cases, which expect 0.
        pose.ResetToBase();
        data->FindClip(c.clip)->Apply(pose, c.time);
        EXPECT_NEAR(upper.rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(upper.position.x, c.position.x, 1e-3f);
        EXPECT_NEAR(upper.position.y, c.position.y, 1e-3f);
        EXPECT_NEAR(upper.scale.x, c.scale.x, 1e-3f);
        EXPECT_NEAR(upper.scale.y, c.scale.y, 1e-3f);
    }
}

TEST(RigClip, SlotKeysShowForTheFrameAndTheBaseReturns) {
    auto data = LoadTestRig();
    RigPose pose(data);
    RigSlot& hand = *pose.FindSlot("hand");
    const RigClip& grab = *data->FindClip("grab");
    EXPECT_FLOAT_EQ(grab.duration, 1);

    grab.Apply(pose, 0.25f);
    EXPECT_EQ(hand.AttachmentName(), "open");  // before the first attachment key
    // The key colour replaces the slot's own red, whose r is 1: a quarter of the way from black to
    // white is 0.25.
    EXPECT_NEAR(hand.ShownColor().r, 0.25f, 1e-4f);
    grab.Apply(pose, 0.75f);
    EXPECT_EQ(hand.AttachmentName(), "shut");
    EXPECT_EQ(hand.Attachment()->sprite, "pip/hand-shut");

    pose.ResetToBase();
    EXPECT_EQ(hand.AttachmentName(), "open");
    EXPECT_EQ(hand.ShownColor(), Colors::Hex("#ff000080"));
}
