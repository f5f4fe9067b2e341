// Level start and end sequences and the small level triggers: the blown-open pipe and its repair, the
// mushroom ending, the rocket launch, the gate, and the zones that remember the pip.
#include "flight/pads/MachineFixture.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "flight/sequences/GateTrigger.h"
#include "flight/sequences/Level1EndSequence.h"
#include "flight/sequences/Level2_EndSequence.h"
#include "flight/sequences/LevelEnd_Dialog.h"
#include "flight/sequences/RocketLaunchTrigger.h"
#include "flight/sequences/SecretTrigger.h"
#include "flight/sequences/TunnelBreak.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"

namespace {
// The tests load a small scene through Fly, set a sequence going and step frames past its
// scheduled moments. What a sequence leaves behind after a restart matters as much as its normal
// course.
class Sequences : public MachineScene {
protected:
    void SetUp() override {
        MachineScene::SetUp();
        Write("data/quests/pickup.yaml", "type: PipQuest\nquestType: Pickup\n");
        Write("data/levels/broken.yaml", "type: LevelData\nName: Broken\nSceneName: Test\nLevel: 1\n");
        Write("timelines/empty.yaml", "duration: 0\ntracks: []\n");
        Write("timelines/launch.yaml", "duration: 3\ntracks: []\n");
    }
    /// The level with its pipe blown open at every run start, and the repair as its ending.
    void OpenBrokenPipe() {
        // Start and end are both Custom, so the spawn point reaches TunnelBreak and
        // Level1EndSequence through the named calls on its own object.
        Fly("", "", R"(  - name: Quests
    Pip_QuestController: {questTypes: [quests/pickup], activeQuestType: Pickup}
  - name: Ground
    EdgeCollider2D: {points: [[-400, 0], [800, 0]]}
  - name: Spawn
    SpawnPoint: {CurrentLevelData: levels/broken, levelStart: Custom, levelEnd: Custom,
                 CustomStartEvent: [{target: /Spawn, call: TunnelBreak.StartGame}],
                 CustomEndEvent: [{target: /Spawn, call: Level1EndSequence.StartEndSequence}]}
    TunnelBreak: {tunnelEffector: Effector, _tunnelPart: Landing, ps: Smoke}
    Level1EndSequence: {director: Ending}
    children:
      - {name: Effector, active: true}
      - {name: Landing, at: [25, 2]}
      - {name: Smoke, ParticleSystem: {playOnAwake: false}}
      - {name: Ending, TimelinePlayer: {timeline: empty}}
      - name: Tunnel
        Level_Tunnel: {pipStartPoint: PipStart, doorHinge: Hinge, m_TargetPosition: [30, 44, 0]}
        BoxCollider2D: {isTrigger: true, size: [12, 10], offset: [0, 15]}
        EdgeCollider2D: {points: [[-9, 0], [-9, 23.5], [-6.6, 23.5], [-6.6, 10], [6.6, 10], [6.6, 23.5], [9, 23.5], [9, 0]]}
        children:
          - {name: PipStart, at: [0, 14]}
          - {name: Hinge, at: [-10, 24.6], children: [{name: Door, SpriteRenderer: {}}]}
)");
        quests = Pip_QuestController::Instance();
        tunnel = &Get<Level_Tunnel>("Spawn/Tunnel");
        brk = &Get<TunnelBreak>("Spawn");
    }
    // This is the hinge, the parent of the object named Door, so the checks on activity and
    // position below are about the hinge.
    SceneObject& Door() { return *Find("Spawn/Tunnel/Hinge"); }

    Pip_QuestController* quests = nullptr;
    Level_Tunnel* tunnel = nullptr;
    TunnelBreak* brk = nullptr;
};

constexpr const char* kMushrooms = R"(  - name: Ending
    Level2_EndSequence: {bigMushroom: Big, mushrooms: [Small1, Small2, Small3]}
    children:
      - {name: Big, SpriteRenderer: {}}
      - {name: Small1, SpriteRenderer: {}}
      - {name: Small2, SpriteRenderer: {}}
      - {name: Small3, SpriteRenderer: {}}
)";
}  // namespace

TEST_F(Sequences, TheBrokenPipeStartsTheQuestAfterItsSecondSetUpAndStaysOutOfUseUntilMended) {
    OpenBrokenPipe();
    const double start = Time::time;
    // Steps to t seconds after the shared start, so overshoot in one step does not add to the
    // next. The small margin absorbs rounding in the clock. It always runs at least one frame and
    // does not report a timeout.
    auto at = [&](double t) { TimeWhen([&] { return Time::time - start >= t - 1e-6; }, t + 1); };

    // The launch sequence sets the quest up again at 1 s; the quest must still be running after it.
    at(1.1);
    ASSERT_NE(quests->ActiveQuest(), nullptr);
    EXPECT_EQ(quests->ActiveQuest()->progress, QuestProgress::Active);
    EXPECT_EQ(pip->Position(), Find("Spawn/Tunnel/PipStart")->Position());

    at(4.3);
    EXPECT_EQ(run->getGameState(), GS::Flight);
    EXPECT_FALSE(pip->DisableControl);
    at(5.3);
    EXPECT_FALSE(tunnel->isActive);  // armed, yet deaf to the pip
    EXPECT_TRUE(tunnel->activated);
    EXPECT_TRUE(Find("Spawn/Effector")->ActiveSelf());
    at(7.3);
    EXPECT_FALSE(Door().ActiveSelf());
    EXPECT_TRUE(Get<ParticleSystem>("Spawn/Smoke").IsPlaying());
    // By now the field holds where the door came down, x near the landing's 25 and not the hinge's
    // -10. It is copied here to compare with the door's place after the repair.
    const Vec3 blownTo = brk->tunnelDoorStartPos;
    EXPECT_NEAR(blownTo.x, Find("Spawn/Landing")->Position().x, 0.5f);

    // The level's end mends the pipe after 2 s and hands over to the end routine a frame after its
    // empty timeline starts.
    auto& spawn = Get<SpawnPoint>("Spawn");
    spawn.StartEndGame();
    const double ending = Time::time;
    // The helper counts from the run's start, so the end's own times are shifted by ending -
    // start. Checks at 1.9 and 2.1 bracket the 2 s wait.
    at(ending - start + 1.9);
    EXPECT_NE(pip->flightState, FS::flightEnded);
    at(ending - start + 2.1);
    EXPECT_FALSE(Find("Spawn/Effector")->ActiveSelf());
    EXPECT_FALSE(Get<ParticleSystem>("Spawn/Smoke").IsPlaying());
    EXPECT_EQ(pip->flightState, FS::flightEnded);  // the end routine has run
    // The door and the pipe's use are checked half a second after the smoke and the effector.
    at(ending - start + 2.6);
    EXPECT_TRUE(Door().ActiveSelf());
    EXPECT_EQ(Door().Position(), blownTo);
    EXPECT_TRUE(tunnel->isActive);
}

TEST_F(Sequences, TheMushroomsGrowInTurnAndASecondStartIsIgnored) {
    Fly("", "", kMushrooms);
    auto& ending = Get<Level2_EndSequence>("Ending");
    const char* names[] = {"Ending/Big", "Ending/Small1", "Ending/Small2", "Ending/Small3"};
    for (const char* n : names) EXPECT_FALSE(Find(n)->ActiveSelf());
    Frames(30);
    ending.StartMushroomEnding();
    const double start = Time::time;
    // -1 means not seen yet. A mushroom that never shows keeps it and fails against its expected
    // time.
    double shown[4] = {-1, -1, -1, -1};
    double done = -1;
    // Each pass looks before it steps, so what the start call shows at once is recorded as 0.
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 4; ++i)
            if (shown[i] < 0 && Find(names[i])->ActiveSelf()) shown[i] = Time::time - start;
        if (done < 0 && !ending._hasStarted) done = Time::time - start;
        // Were the growth begun again here, 0.3 s in at 0.02 s a frame, the second small mushroom
        // would come near 0.8 and miss its 0.5.
        if (frame == 15) ending.StartMushroomEnding();  // under way: nothing changes
        Frames(1);
    }
    const double expected[4] = {0, 0, 0.5, 1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], 0.03) << names[i];
    EXPECT_NEAR(done, 2.5, 0.03);  // when the countdown opens
    EXPECT_NEAR(Find("Ending/Big")->LocalScale().x, 1, 0.01f);
}

TEST_F(Sequences, ARestartStopsTheMushroomGrowth) {
    Fly("", "", kMushrooms);
    auto& ending = Get<Level2_EndSequence>("Ending");
    Frames(30);  // listening to restarts from half a second on
    ending.StartMushroomEnding();
    // About 0.6 s in: the big mushroom and two small ones are out and the third, due at 1 s, is
    // still to come. The restart has to undo the first and cancel the second.
    Frames(30);
    globals->OnResetEvent.Raise();
    // Checked before any frame runs, so the flag must drop within the event itself.
    EXPECT_FALSE(ending._hasStarted);
    // Long enough to pass the third mushroom's moment and the end at 2.5 s, where a step left
    // waiting would show itself.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        for (const char* n : {"Ending/Big", "Ending/Small1", "Ending/Small2", "Ending/Small3"}) {
            ASSERT_FALSE(Find(n)->ActiveSelf()) << n << " at frame " << frame;
            ASSERT_EQ(Find(n)->LocalScale(), Vec3(0)) << n;
        }
        ASSERT_FALSE(ending._hasStarted);
    }
}

TEST_F(Sequences, TheRocketLaunchRunsItsStepsUnlessReArmedOrRestarted) {
    // Rearm picks what interrupts the launch: nothing, the trigger's own reset, or a restart of
    // the run. Both interruptions must have the same effect.
    enum class Rearm { None, Trigger, Restart };
    for (Rearm rearm : {Rearm::None, Rearm::Trigger, Rearm::Restart}) {
        SCOPED_TRACE(int(rearm));
        Fly("", "", R"(  - name: Rocket
    BoxCollider2D: {isTrigger: true, size: [20, 20]}
    RocketLaunchTrigger: {director: Launch, _FallingObjects: /Rubble, TimeBeforeObjectsFallDisable: 2,
                          ObjectToEnable: /Zone, _PlayerTarget: /Target}
    children:
      - {name: Launch, TimelinePlayer: {timeline: launch}}
      - {name: Sparks, ParticleSystem: {}}
  - {name: Rubble, MessageMeter: {}}
  - {name: Zone, SpriteRenderer: {}}
  - {name: Target, at: [0, 30]}
)");
        // Without gravity the pip hangs in the trigger, and the later climb towards the target at
        // y 30 can only come from the pull.
        Body().SetGravityScale(0);
        auto& rocket = Get<RocketLaunchTrigger>("Rocket");
        auto& rubble = Get<MessageMeter>("Rubble");
        EXPECT_FALSE(Find("Zone")->ActiveSelf());
        Frames(2);
        ASSERT_TRUE(rocket._isLaunched);
        EXPECT_EQ(rubble.falling, 1);
        EXPECT_TRUE(rubble.collidersOn);

        // Roughly a second into the launch, before the freeze at 2 s, so an interruption here has
        // both the freeze and the timeline's end to cancel.
        Frames(50);
        if (rearm == Rearm::Trigger) rocket.ResetTrigger();
        if (rearm == Rearm::Restart) globals->OnResetEvent.Raise();
        const bool armedAgain = rearm != Rearm::None;
        EXPECT_EQ(rocket._isLaunched, !armedAgain);
        // MessageMeter counts the calls it receives, so this also catches rubble that is reset
        // twice.
        EXPECT_EQ(rubble.resets, armedAgain ? 1 : 0);

        Frames(60);  // past the freeze at 2 s: the rubble stops and the pip is pulled to the target
        EXPECT_EQ(rubble.frozen, armedAgain ? 0 : 1);
        if (!armedAgain) {
            EXPECT_NEAR(pip->Position().y, Find("Target")->Position().y, 2);
        }
        Frames(60);  // past the timeline's end at 3 s: the pip is free and the zone shows
        EXPECT_EQ(Find("Zone")->ActiveSelf(), !armedAgain);
        // Checked in all three cases: an interrupted launch must not leave the pip without control
        // either.
        EXPECT_FALSE(pip->DisableControl);
        EXPECT_EQ(pip->flightState, FS::flight);
    }
}

TEST_F(Sequences, TheGateRisesByItsOffsetEachTimeAndAShakeFinishesTheRiseFirst) {
    Fly("", "", R"(  - name: Gate
    GateTrigger: {GateObject: Door, Light: Light, LockIcon: Lock, YOffset: 10}
    children:
      - {name: Door, at: [40, 0], SpriteRenderer: {}}
      - {name: Light, SpriteRenderer: {}}
      - {name: Lock, SpriteRenderer: {}}
)");
    auto& gate = Get<GateTrigger>("Gate");
    SceneObject& door = *Find("Gate/Door");
    Frames(20);
    // The closed look: light out, lock half visible. Opening turns this into a full light and no
    // lock.
    EXPECT_FLOAT_EQ(gate.Light->color.a, 0);
    EXPECT_FLOAT_EQ(gate.LockIcon->color.a, 0.5f);

    gate.OpenGate();
    Frames(20);
    // Caught partway up, so that the shake really interrupts a rise.
    EXPECT_GT(door.Position().y, 0);
    gate.ShakeGate();  // the rise ends at once, then it hops there
    Frames(20);
    // The hop must start from the finished height. Taken from the halfway point, it would leave
    // the door short of 10.
    EXPECT_NEAR(door.Position().y, 10, 0.01f);
    EXPECT_TRUE(gate.isOpen);
    EXPECT_FLOAT_EQ(gate.Light->color.a, 1);
    EXPECT_FLOAT_EQ(gate.LockIcon->color.a, 0);

    gate.OpenGate();
    Frames(120);
    // The offset is added to where the door stands, not to its first position: 10 + 10 = 20.
    EXPECT_NEAR(door.Position().y, 20, 0.01f);
    globals->OnResetEvent.Raise();  // a restart leaves it open
    Frames(2);
    EXPECT_NEAR(door.Position().y, 20, 0.01f);
}

TEST_F(Sequences, TheSecretIsKeptWhileTheEndZoneFollowsThePip) {
    Fly("", "", R"(  - name: Secret
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    SecretTrigger: {}
    LevelEnd_Dialog: {}
)");
    Body().SetGravityScale(0);
    Frames(2);
    EXPECT_TRUE(Get<SecretTrigger>("Secret").IsTriggered);
    EXPECT_TRUE(Get<LevelEnd_Dialog>("Secret")._isactive);
    // Well outside the box, which reaches 5 to each side, so neither flag can be set again by the
    // pip still standing there when the restart comes.
    Body().SetBodyPosition({80, 0});
    Frames(2);
    globals->OnResetEvent.Raise();
    Frames(1);
    EXPECT_TRUE(Get<SecretTrigger>("Secret").IsTriggered);
    EXPECT_FALSE(Get<LevelEnd_Dialog>("Secret")._isactive);
}
