#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRig.h"
#include "platform/Log.h"

namespace {
class RigPlayerTest : public testing::Test {
protected:
    RigPlayerTest() : rig(LoadTestRig()) {
        rig.Player().notices.Add([this](const RigNotice& notice) { heard.push_back(Describe(notice)); });
    }

    static std::string Describe(const RigNotice& notice) {
        switch (notice.kind) {
            case RigNotice::Kind::Start:
                return "start " + std::string(notice.clip->name);
            case RigNotice::Kind::Complete:
                return "complete " + std::string(notice.clip->name);
            case RigNotice::Kind::End:
                return "end";
            case RigNotice::Kind::Event:
                return "event " + notice.event->name;
        }
        return "";
    }

    float Rotation() { return rig.FindBone("upper")->rotation; }
    Vec2 Position() { return rig.FindBone("upper")->position; }

    SkeletalRig rig;
    std::vector<std::string> heard;
};
}  // namespace

TEST_F(RigPlayerTest, MixesFromOneClipIntoTheNext) {
    RigPlayback raise = rig.Play(0, "raise", false);
    rig.Update(0.5f);
    EXPECT_NEAR(Rotation(), 45, 1e-3f);

    RigPlayback lower = rig.Play(0, "lower", false);
    EXPECT_FLOAT_EQ(lower.MixDuration(), 0.5f);  // from the rig's mix pairs
    rig.Update(0.25f);
    // Half way through the mix: raise has moved on to 67.5, lower holds -90.
    EXPECT_NEAR(Rotation(), 67.5f + (-157.5f) * 0.5f, 1e-3f);
    EXPECT_TRUE(raise.Alive());
    rig.Update(0.25f);
    EXPECT_NEAR(Rotation(), -90, 1e-3f);
    EXPECT_FALSE(raise.Alive());

    // Without a mix pair the rig's default (none) applies and the change is immediate.
    rig.Play(0, "step", false);
    rig.Update(1);
    EXPECT_NEAR(Rotation(), 0, 1e-3f);
    EXPECT_NEAR(Position().y, 4, 1e-3f);
}

TEST_F(RigPlayerTest, TrackWeightLaysAClipPartlyOverTheTracksBelow) {
    rig.Play(0, "raise", false);
    RigPlayback over = rig.Play(1, "lower", true);
    RigPlayback grab = rig.Play(2, "grab", false);
    struct Case {
        float weight;
        float rotation;
    };
    for (Case c : {Case{0, 45}, Case{0.5f, -22.5f}, Case{1, -90}}) {
        over.SetWeight(c.weight);
        grab.SetWeight(c.weight);
        rig.Update(c.weight == 0 ? 0.5f : 0);
        EXPECT_NEAR(Rotation(), c.rotation, 1e-3f) << "weight " << c.weight;
    }
    // Colours blend by weight; attachments cannot, so they follow a track from half weight on.
    grab.SetWeight(0.5f);
    rig.Update(0);
    RigSlot& hand = *rig.FindSlot("hand");
    EXPECT_NEAR(hand.ShownColor().r, (1 + 0.5f) * 0.5f, 1e-3f);
    EXPECT_EQ(hand.AttachmentName(), "shut");
    grab.SetWeight(0.4f);
    rig.Update(0);
    EXPECT_EQ(hand.AttachmentName(), "open");
}

TEST_F(RigPlayerTest, QueuedClipsStartWhenTheOneBeforeCompletes) {
    rig.Play(0, "raise", false);
    RigPlayback step = rig.Queue(0, "step", false);
    rig.Update(0.75f);
    EXPECT_EQ(rig.Player().Current(0).ClipName(), "raise");
    rig.Update(0.5f);
    EXPECT_EQ(rig.Player().Current(0), step);
    EXPECT_NEAR(step.Time(), 0.25f, 1e-4f);  // the time left over after raise ended is not lost
    EXPECT_NEAR(Rotation(), 0, 1e-3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start raise", "complete raise", "end", "start step"}));

    // Behind a loop, a queued clip waits for the end of the cycle in progress, then its own delay.
    rig.Play(0, "raise", true);
    rig.Update(0.4f);
    RigPlayback later = rig.Queue(0, "step", false, 0.1f);
    rig.Update(0.5f);
    EXPECT_EQ(rig.Player().Current(0).ClipName(), "raise");
    rig.Update(0.3f);
    EXPECT_EQ(rig.Player().Current(0), later);
    EXPECT_NEAR(later.Time(), 0.1f, 1e-4f);
}

TEST_F(RigPlayerTest, DelayAndTimeScaleOfAnEntry) {
    // With a delay the clip before it goes on showing, and the new one starts from its beginning.
    rig.Play(0, "lower", true);
    rig.Update(0.1f);
    RigPlayback raise = rig.Play(0, "raise", false);
    raise.SetDelay(0.5f);
    raise.SetTimeScale(2);
    rig.Update(0.25f);
    EXPECT_NEAR(Rotation(), -90, 1e-3f);
    EXPECT_FLOAT_EQ(raise.Time(), 0);
    rig.Update(0.375f);
    EXPECT_NEAR(Rotation(), 22.5f, 1e-3f);  // 0.125 s at double speed

    // On an empty track nothing shows until the delay has passed.
    RigPlayback late = rig.Player().Queue(1, "lower", false, 0.5f);
    rig.Update(0.25f);
    EXPECT_NEAR(Rotation(), 67.5f, 1e-3f);
    rig.Update(0.5f);
    EXPECT_NEAR(Rotation(), -90, 1e-3f);
    EXPECT_TRUE(late.Complete());
}

TEST_F(RigPlayerTest, EventsAndCompletionsOfALoopAreToldInOrder) {
    const RigEvent* grip = nullptr;
    rig.Player().notices.Add([&](const RigNotice& notice) {
        if (notice.event && notice.event->name == "grip") grip = notice.event;
    });
    rig.Play(0, "grab", true);
    for (float step : {0.25f, 0.5f, 0.5f}) rig.Update(step);
    EXPECT_EQ(heard, (std::vector<std::string>{"start grab", "event start", "event grip", "event done",
                                               "complete grab", "event start"}));
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->intValue, 3);
    EXPECT_FLOAT_EQ(grip->floatValue, 1.5f);
    EXPECT_EQ(grip->text, "tight");
}

TEST_F(RigPlayerTest, ListenersMayChangeTracksWhileTheyAreTold) {
    rig.Player().notices.Add([this](const RigNotice& notice) {
        if (notice.kind == RigNotice::Kind::Complete && notice.clip->name == "raise")
            rig.Play(0, "step", true);
    });
    rig.Play(0, "raise", false);
    rig.Update(1.5f);
    EXPECT_EQ(rig.Player().Current(0).ClipName(), "step");
    rig.Update(0.5f);
    EXPECT_NEAR(Rotation(), 0, 1e-3f);  // raise, held at 90, is gone
}

TEST_F(RigPlayerTest, ClearedTracksLetTheTracksBelowShowAndOldPlaybacksGoQuiet) {
    rig.Play(0, "raise", false);
    RigPlayback over = rig.Play(1, "lower", true);
    rig.Update(0.5f);
    rig.Player().Clear(1);
    rig.Update(0);
    EXPECT_NEAR(Rotation(), 45, 1e-3f);
    EXPECT_FALSE(over.Alive());
    over.SetWeight(1);  // a kept playback of a cleared track is harmless
    EXPECT_EQ(over.Weight(), 0);
    EXPECT_FALSE(rig.Player().Current(1));
    // The next clip may take over the cleared one's record; the old playback stays quiet all the same.
    RigPlayback next = rig.Play(1, "grab", false);
    EXPECT_FALSE(over.Alive());
    over.SetWeight(0.25f);
    EXPECT_EQ(next.Weight(), 1);
    EXPECT_FALSE(over == next);
    EXPECT_TRUE(rig.Player().Current(1) == next);

    EXPECT_FALSE(rig.Play(0, "no such clip", true));
    EXPECT_EQ(rig.Player().Current(0).ClipName(), "raise");
    Log::SetQuiet(true);
    EXPECT_FALSE(rig.Play(RigPlayer::MaxTracks, "raise", true));
    EXPECT_FALSE(rig.Play(-1, "raise", true));
    Log::SetQuiet(false);
}

TEST_F(RigPlayerTest, LocalPoseListenersBendBonesAndOutliveAReset) {
    int calls = 0;
    int id = rig.localPoseUpdated.Add([&](RigPose& pose) {
        ++calls;
        pose.FindBone("upper")->rotation += 90;
    });
    rig.Play(0, "raise", false);
    rig.Update(0.5f);
    EXPECT_NEAR(rig.FindBone("upper")->WorldRotation(), 135, 1e-3f);

    rig.SetFlipX(true);
    ASSERT_TRUE(rig.SetSkin("gold"));
    rig.Reset();
    EXPECT_FALSE(rig.FlipX());
    EXPECT_EQ(rig.Pose().Skin(), nullptr);
    EXPECT_FALSE(rig.Player().Current(0));
    rig.Update(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(Rotation(), 90, 1e-3f);  // setup pose plus the listener's bend

    rig.localPoseUpdated.Remove(id);
    rig.Update(0.1f);
    EXPECT_EQ(calls, 2);
}
