// Mel wears each part handed over to it, bound through the parts' collect actions, and its ending runs
// once at a time and drops them all again.
#include <gtest/gtest.h>

#include "quests/CarryFixture.h"
#include "quests/MelQuestItemDelivery.h"

namespace {
class Mel : public CarryScene {
protected:
    // Mel goes in through `more`, and the last map ties each item's name to a call on /Mel, which
    // the base fixture writes into that item's onCollect. Three eyes share DeliverEye although
    // there are only two eye sockets, so the third one meets a full face.
    void OpenMel() {
        Open({{"Eye1", "Breakable_Glass"},
              {"Eye2", "Breakable_Glass"},
              {"Eye3", "Breakable_Glass"},
              {"Arm", "Breakable_hard"}},
             10, R"(  - name: Mel
    at: [60, 0]
    MelQuestItemDelivery: {eyeLeft: EyeL, eyeRight: EyeR, headAntanna: Antenna, upperArm: ArmU,
                           lowerArm: ArmL, earLeft: EarL, earRight: EarR, smoke: Smoke}
    children:
      - {name: EyeL}
      - {name: EyeR}
      - {name: Antenna}
      - {name: ArmU}
      - {name: ArmL}
      - {name: EarL}
      - {name: EarR}
      - {name: Smoke, ParticleSystem: {looping: true}}
)",
             {{"Eye1", "MelQuestItemDelivery.DeliverEye"},
              {"Eye2", "MelQuestItemDelivery.DeliverEye"},
              {"Eye3", "MelQuestItemDelivery.DeliverEye"},
              {"Arm", "MelQuestItemDelivery.DeliverArm"}});
        mel = Find("Mel")->GetComponent<MelQuestItemDelivery>();
    }
    // Lists the parts that are switched on, in the fixed order of the loop and separated by single
    // spaces, so the text does not depend on the order of delivery. An empty string means Mel
    // wears nothing. Smoke is not a part and is left out.
    std::string Shown() {
        std::string out;
        for (const char* part : {"EyeL", "EyeR", "Antenna", "ArmU", "ArmL", "EarL", "EarR"})
            if (Find((std::string("Mel/") + part).c_str())->ActiveSelf())
                out += std::string(out.empty() ? "" : " ") + part;
        return out;
    }
    MelQuestItemDelivery* mel = nullptr;
};
}  // namespace

TEST_F(Mel, EachDeliveredPartShowsLeftSocketFirst) {
    OpenMel();
    EXPECT_EQ(Shown(), "") << "Mel starts without its parts";
    struct Step {
        std::vector<const char*> taken;
        const char* shown;
    };
    // The steps build on each other within one scene, so `shown` is everything worn so far: after
    // Eye1 comes EyeL, then Eye2 and Arm add EyeR and both arm pieces.
    const Step steps[] = {
        {{"Eye1"}, "EyeL"},
        {{"Eye2", "Arm"}, "EyeL EyeR ArmU ArmL"},  // two at once: both are worn
        {{"Eye3"}, "EyeL EyeR ArmU ArmL"},         // a third eye changes nothing
    };
    for (const Step& s : steps) {
        for (const char* name : s.taken) Take(name);
        giver->StartDeliverRoutine();
        // The hand-over is spread over frames, so the parts are compared only after it has had
        // time to finish, even with two items carried.
        Frames(5);
        EXPECT_EQ(Shown(), s.shown);
    }
}

TEST_F(Mel, TheEndingRunsOnceAtATimeAndDropsThePartsAgain) {
    OpenMel();
    // Parts are put on by direct calls, with no items or giver involved. Without them the empty
    // result below would prove nothing, since Mel starts bare.
    mel->DeliverEar();
    mel->DeliverAntanna();
    mel->MelEnding();
    // This call lands while the first ending is still running, as no frame has passed in between.
    mel->MelEnding();
    EXPECT_TRUE(mel->_hasStarted);
    // Still no frame has passed, so the parts must come off within the call itself and not later
    // in the ending.
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Find("Mel/Smoke")->GetComponent<ParticleSystem>()->IsPlaying());
    Frames(210);  // past the slump and the countdown's start
    EXPECT_FALSE(mel->_hasStarted);
    mel->MelEnding();
    EXPECT_TRUE(mel->_hasStarted) << "it can run again once finished";
}
