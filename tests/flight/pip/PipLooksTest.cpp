// The flown pip with its rig, animation driver, limb bending and effects: what its states and touches
// switch.
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/DynamicAnimation.h"
#include "flight/pip/PipFixture.h"
#include "flight/pip/PipRig.h"

using S = FlightControlled::Flight_States;
using A = FlightAnimations::FlightAnimation;

namespace {
// Dresses the fixture's plain pip with a rig, the animation driver, limb bending and the jetpack
// effects, then reads back what its states and key presses switched. The fx and rig pointers are
// null until FlyDressed has run, so it comes first in each test, before MainClip or Burst. Both
// point into the loaded scene and are not owned here.
class PipLooks : public PipScene {
protected:
    // The rig file has to exist before Fly loads the scene, because RigAnimation names it. The
    // text carries on the pip object that Fly writes: its eight-space indent puts the components
    // and the effect children on Pip/Model, which is where the lookups below expect them.
    FlightControlled& FlyDressed() {
        Write("rigs/pip.yaml", PipRigText());
        FlightControlled& pip = Fly(std::string(R"(        RigAnimation: {rig: pip}
        FlightAnimations: )") + PipAnimationFields +
                                    R"(
        DynamicAnimation: {}
        characterFX: {jetpackParticles: Flame, jetpackParticles_TouchEffect: Burst, jetpackEmpty: Sputter,
                      trail: Trail, darkSmokeParticles: Smoke}
        children:
          - name: Flame
            ParticleSystem: {}
          - name: Burst
            ParticleSystem: {playOnAwake: false, rateOverTime: 0}
          - name: Sputter
            ParticleSystem: {playOnAwake: false}
          - name: Trail
            TrailRenderer: {}
          - name: Smoke
            ParticleSystem: {}
)");
        fx = Find("Pip/Model")->GetComponent<characterFX>();
        rig = &Find("Pip/Model")->GetComponent<RigAnimation>()->Rig();
        return pip;
    }
    std::string MainClip() const { return std::string(rig->Player().Current(0).ClipName()); }
    // Burst has a rateOverTime of 0 and does not play on awake, so particles counted here come
    // from explicit bursts and not from a steady stream.
    int Burst() const { return fx->jetpackParticles_TouchEffect->Emitter().Count(); }

    characterFX* fx = nullptr;
    SkeletalRig* rig = nullptr;
};
}  // namespace

TEST_F(PipLooks, SetUpLeavesEveryEffectOffAndThrustSwitchesTheJetpackOnce) {
    FlightControlled& pip = FlyDressed();
    ASSERT_TRUE(pip.localCharacterFX && pip.flightAnimations);
    EXPECT_FALSE(fx->_isJetpackOn);
    EXPECT_FALSE(fx->_isDarkSmokeOn);
    EXPECT_FALSE(fx->jetpackParticles->emissionEnabled);
    EXPECT_FALSE(fx->darkSmokeParticles->emissionEnabled);
    EXPECT_FALSE(fx->trail->Enabled());
    EXPECT_EQ(fx->trail->sortingOrder, -10);
    EXPECT_EQ(MainClip(), "fly");

    // Five frames of held thrust tell switching on from staying on: a burst on each frame would
    // leave several times kBurstParticles instead of one.
    Press(Key::Right, true);
    Frames(5);
    EXPECT_TRUE(fx->_isJetpackOn);
    EXPECT_TRUE(pip.flightAnimations->hasEnergy);
    EXPECT_EQ(fx->jetpackParticles->rateOverTime, characterFX::kFlameRate);
    EXPECT_TRUE(fx->trail->Enabled());
    EXPECT_EQ(Burst(), characterFX::kBurstParticles);  // one burst for the whole thrust

    Press(Key::Right, false);
    Frames(2);
    EXPECT_FALSE(fx->_isJetpackOn);
    EXPECT_FALSE(fx->jetpackParticles->emissionEnabled);
    EXPECT_FALSE(fx->trail->Enabled());
    EXPECT_EQ(pip.flightAnimations->_currentAnimation, A::flyNoPower);
    EXPECT_EQ(MainClip(), "noPower");
}

TEST_F(PipLooks, AnEmptyJetpackSputtersWhileTouchedAndACrashSmokesUntilTheContinue) {
    FlightControlled& pip = FlyDressed();
    // Energy stays enabled here, with so little left that by the tenth frame of the press the
    // sputter has taken the flame's place.
    pip.currentEnergy = 0.05f;
    Press(Key::Right, true);
    Frames(10);
    EXPECT_FALSE(fx->_isJetpackOn);
    EXPECT_TRUE(fx->_emptyJetpackOn);
    EXPECT_TRUE(fx->jetpackEmpty->IsPlaying());
    Press(Key::Right, false);
    Frames(2);
    EXPECT_FALSE(fx->_emptyJetpackOn);
    EXPECT_FALSE(fx->jetpackEmpty->IsPlaying());

    // Crash is called directly with the pip's own collider, so the scene needs no obstacle and the
    // smoke does not depend on a real impact.
    pip.Crash(*Find("Pip")->GetComponent<Collider2D>());
    EXPECT_TRUE(fx->_isDarkSmokeOn);
    EXPECT_TRUE(fx->darkSmokeParticles->emissionEnabled);
    pip.ContinueFlight();
    EXPECT_FALSE(fx->_isDarkSmokeOn);
    EXPECT_EQ(pip.flightAnimations->_currentAnimation, A::wait);
    EXPECT_EQ(MainClip(), "wait");
}

TEST_F(PipLooks, StatesAskForTheirAnimations) {
    FlightControlled& pip = FlyDressed();
    // The cases run in order on one pip, each starting from the animation the last one left.
    // Takeoff stands between two waiting states, so its fly has to be a real change, and so does
    // the wait after it.
    const struct {
        S state;
        A animation;
    } cases[] = {{S::wait, A::wait},
                 {S::locked, A::locked},
                 {S::flight, A::fly},
                 {S::flightEnded, A::wait},
                 {S::DisabledNotKinematic, A::wait},
                 {S::takeoff, A::fly},
                 {S::DisabledAndKinematic, A::wait}};
    for (const auto& c : cases) {
        pip.SetFlightState(c.state);
        EXPECT_EQ(pip.flightAnimations->_currentAnimation, c.animation) << int(c.state);
    }
    // A driver on an inactive model is looked up again, and found once the model is back.
    Find("Pip/Model")->SetActive(false);
    pip.SetFlightState(S::locked);
    EXPECT_FALSE(pip.flightAnimations);
    Find("Pip/Model")->SetActive(true);
    // The pip is already in the locked state, so this repeated call must not be skipped as no
    // change: it has to find the driver again and hand it the animation, which was wait after the
    // last case.
    pip.SetFlightState(S::locked);
    ASSERT_TRUE(pip.flightAnimations);
    EXPECT_EQ(pip.flightAnimations->_currentAnimation, A::locked);
}

TEST_F(PipLooks, LimbsFollowTheTurnOnlyInFlightWithoutTheSpecial) {
    FlightControlled& pip = FlyDressed();
    pip.NewRotation = 30;
    Frames(1);
    auto rotation = [&](const char* bone) { return rig->FindBone(bone)->rotation; };
    // The clips turn only the root, so these angles come from the bending alone: a fixed 40 for
    // arms or 125 for legs, plus a share of the turn. A turn of 30 gives 30 / 3 = 10, 30 / 2.5 =
    // 12, 30 / 4 = 7.5 and 30 / 3.2 = 9.375.
    EXPECT_NEAR(rotation("upperArmBack"), 40 + 10, 1e-4f);
    EXPECT_NEAR(rotation("upperArmFront"), 40 + 12, 1e-4f);
    EXPECT_NEAR(rotation("upperLegBack"), 125 + 7.5f, 1e-4f);
    EXPECT_NEAR(rotation("upperLegFront"), 125 + 30 / 3.2f, 1e-4f);
    EXPECT_EQ(rotation("head"), 0);

    // One frame later the arm is back at 0, its angle in the rig, so the bend is not carried over
    // from the frame before.
    Find("Pip")->GetComponent<TestSpecial>()->on = true;
    Frames(1);
    EXPECT_EQ(rotation("upperArmBack"), 0);
    // The special goes off before the state changes, so that the state alone accounts for the
    // straight legs.
    Find("Pip")->GetComponent<TestSpecial>()->on = false;
    pip.SetFlightState(S::DisabledAndKinematic);
    Frames(1);
    EXPECT_EQ(rotation("upperLegFront"), 0);
}

TEST_F(PipLooks, EachBuildStartsTheRigOverAndTheBlendPosesComeBack) {
    FlightControlled& pip = FlyDressed();
    CharacterConstructor& builder = *Find("Pip")->AddComponent<CharacterConstructor>();
    builder.DefaultLoadCharacter = 2;
    // The driver needs a frame to put its ground pose on track 1; without it there would be
    // nothing to clear below.
    Frames(1);
    ASSERT_EQ(rig->Player().Current(1).ClipName(), "land");
    pip.flightAnimations->SetAnimation(A::exitGame, 0);  // clears the ground pose for good
    rig->SetFlipX(true);
    Frames(1);
    // The track is still empty after a full frame, so the driver does not refill it by itself and
    // the pose seen at the end must come from the rebuild. The flip is the second mark the build
    // has to wipe.
    ASSERT_FALSE(rig->Player().Current(1));

    builder.CreateCharacter();
    EXPECT_EQ(builder.id, 2);
    EXPECT_EQ(builder.idLoc, 2);
    EXPECT_EQ(builder.flightControlled.Get(), &pip);
    EXPECT_FALSE(rig->FlipX());
    EXPECT_EQ(pip.flightState, S::DisabledAndKinematic);
    EXPECT_TRUE(pip.pipInput->IsActive());
    EXPECT_EQ(MainClip(), "wait");
    // The build leaves the pip disabled though its input is active, so the test sets flight again
    // and runs a frame before looking for the pose.
    pip.SetFlightState(S::flight);
    Frames(1);
    EXPECT_EQ(rig->Player().Current(1).ClipName(), "land");
}
