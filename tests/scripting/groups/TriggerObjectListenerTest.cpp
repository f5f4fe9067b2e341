// What reacts to the trigger groups: doors, gates and walls, the endless behaviours, and the spawn
// pool through run restarts.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/groups/TriggerObjectListener.h"

namespace {
// Puts a single listener below a manager of two groups, toggles group 0 and looks at the result
// after a counted number of frames, each 0.02 s long. Open loads the scene and hands back the
// listener, and RunStart has to follow before the first Toggle. Toggle flips the group, so
// successive calls switch the listener between performing and reversing. What is checked is the
// state of the scene objects: position, angle, colour and whether they are active.
class Listeners : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterScripting();
        });
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Log::SetQuiet(false);
    }
    /// One listener of group 0 below a manager of two groups; `settings` are its fields, `more` its
    /// children.
    TriggerObjectListener& Open(const std::string& settings, const std::string& more = "") {
        // `settings` lands inside the braces of the component, so it must be a comma-separated
        // list of fields. `more` continues the object L at indent 8 and may hold any of its keys,
        // such as a rotation as well as children.
        Write("scenes/Test.yaml", R"(objects:
  - name: Groups
    TriggerGroupManager: {GroupList: [{GroupName: A}, {GroupName: B}]}
    children:
      - name: L
        at: [10, 0, 0]
        TriggerObjectListener: {ListenerGroupList: [{MyGroupNum: 0}], )" +
                                      settings + "}\n" + more);
        Scenes::Load("Test");
        groups = Scenes::Find("Test")->Find("Groups")->GetComponent<TriggerGroupManager>();
        return *Scenes::Find("Test")->Find("Groups/L")->GetComponent<TriggerObjectListener>();
    }
    void RunStart() {
        groups->InitAllGroups();
        groups->ResetTriggerGroups();
    }
    void Toggle() { groups->ActivateGroupNow(0); }
    SceneObject* Find(const char* path) { return Scenes::Find("Test")->Find(path); }

    TriggerGroupManager* groups = nullptr;
};

// The picture and the collider sit on separate children, so fading the one and switching the other
// can be checked apart.
const char* kWall = R"(        children:
          - name: Glass
            SpriteRenderer: {}
          - name: Solid
            BoxCollider2D: {size: [2, 10]}
)";
}  // namespace

TEST_F(Listeners, ADoorSlidesToItsPivotAndBackFromWhereverItIs) {
    TriggerObjectListener& door =
        Open("_ListenerType: Action, _ListenerAction: Move, _Pivot: [10, 20, 0], _Duration: 1");
    RunStart();
    Toggle();
    // 60 frames are 1.2 s, enough for the 1 s move. The pivot is the place to end at, not an
    // offset: added to the start at x 10 it would give x 20.
    Frames(60);
    EXPECT_EQ(door.Position(), Vec3(10, 20, 0));
    Toggle();
    Frames(25);  // half way home
    float halfWay = door.Position().y;
    EXPECT_GT(halfWay, 1);
    // Switched on again in mid-return: the door is first put at y 0, and the new move shows no
    // progress before the next frame.
    Toggle();
    EXPECT_EQ(door.Position(), Vec3(10, 0, 0)) << "a reverse still running jumps to its end first";
    // Reversed before the new move has had a frame; the door must still end exactly at its start.
    Toggle();
    Frames(60);
    EXPECT_EQ(door.Position(), Vec3(10, 0, 0));
}

TEST_F(Listeners, AGateTurnsAboutItsPivotToMinusItsRotation) {
    TriggerObjectListener& gate = Open(
        "_ListenerType: Action, _ListenerAction: Rotate, _Pivot: [10, 5, 0], _Rotation: 90, _Duration: 0.5, "
        "_MyChildren: [Bar]",
        "        rotation: 30\n        children:\n          - {name: Bar, at: [0, 0, 0]}\n");
    RunStart();
    // The run start moves L from y 0 up to its pivot at y 5. Bar, named in _MyChildren, is shifted
    // against that; if it went along, it would stand at y 5.
    EXPECT_EQ(gate.Position(), Vec3(10, 5, 0)) << "the listener turns about the pivot";
    EXPECT_NEAR(Find("Groups/L/Bar")->Position().y, 0, 1e-4) << "its parts stay where they were drawn";
    Toggle();
    Frames(30);
    // The end angle is absolute: turning by 90 from the drawn 30 would give -60. The 30 frames are
    // 0.6 s for a turn of 0.5 s.
    EXPECT_NEAR(gate.Object().LocalEuler().z, -90, 1e-3);
    Toggle();
    Frames(30);
    EXPECT_NEAR(gate.Object().LocalEuler().z, 30, 1e-3);
}

TEST_F(Listeners, WallsFadeAndSwitchTheirCollidersOnlyWhenTheLastFadeEnds) {
    struct Case {
        const char* fade;
        bool solidAtStart, solidWhenOn;
    };
    const Case cases[] = {{"Disappear", true, false}, {"Appear", false, true}};
    for (const Case& c : cases) {
        TriggerObjectListener& wall =
            Open(fmt::format("_ListenerType: Action, _ListenerAction: Fade, _FadeType: {}, _Duration: 0.5",
                             c.fade),
                 kWall);
        RunStart();
        // 0.6 s, longer than one fade, so the start state is read when nothing can still be
        // fading.
        Frames(30);
        SpriteRenderer* glass = Find("Groups/L/Glass")->GetComponent<SpriteRenderer>();
        EXPECT_EQ(Find("Groups/L/Solid")->ActiveSelf(), c.solidAtStart) << c.fade;
        EXPECT_FLOAT_EQ(glass->color.a, c.solidAtStart ? 1 : 0) << c.fade;
        Toggle();
        // 0.2 s into a fade of 0.5 s. The 30 frames after the reversal outlast both fades, so the
        // state read is the one that the second leaves behind.
        Frames(10);
        Toggle();  // reversed before the first fade ends: only the second one decides
        Frames(30);
        EXPECT_EQ(Find("Groups/L/Solid")->ActiveSelf(), c.solidAtStart) << c.fade;
        Toggle();
        Frames(30);
        EXPECT_EQ(Find("Groups/L/Solid")->ActiveSelf(), c.solidWhenOn) << c.fade;
        EXPECT_EQ(wall._IsActivated, true);
    }
}

TEST_F(Listeners, AnAliveFanTurnsUntilItsRecipeCompletesAndThenTurnsBack) {
    TriggerObjectListener& fan = Open(
        "_ListenerType: Behaviour, _ListenerBehaviour: Rotating, _BehaviourLoop: Constant, _BehaviourStart: "
        "Alive, "
        "_BehaviourDir: Clockwise, _Duration: 1, _Pivot: [10, 0, 0]");
    RunStart();
    // For an Alive behaviour the group works the other way round: it runs while its recipe is
    // incomplete, and the toggle below stops it.
    EXPECT_TRUE(fan._IsActivated) << "alive from the run start";
    // One frame to start and 25 that turn: 0.5 s at 360 degrees a second gives -180, clockwise
    // being negative. Another 50 frames add -360, and the angle is not wrapped, hence -540.
    Frames(26);  // tweens move from the frame after they start
    EXPECT_NEAR(fan.Object().LocalEuler().z, -180, 1);
    Frames(50);
    EXPECT_NEAR(fan.Object().LocalEuler().z, -540, 1) << "one full turn per second, on and on";
    Toggle();
    EXPECT_FALSE(fan._IsActivated);
    Frames(60);
    // It unwinds all the way to 0; stopping at a whole turn such as -360 would look the same but
    // fail here.
    EXPECT_NEAR(fan.Object().LocalEuler().z, 0, 1e-3);
}

TEST_F(Listeners, TheSpawnPoolIsReusedByEveryRestart) {
    TriggerObjectListener& vent = Open(
        "_ListenerType: Behaviour, _ListenerBehaviour: Spawning, _BehaviourStart: AliveWhenTriggered, "
        "_Interval: 0.2, "
        "_MaxSpawnObjects: 4, _SpawnObject: Drop, _Pivot: [10, 5, 0], _UseCollider: Custom, "
        "_MyCollidersList: [Area]",
        "        children:\n          - {name: Area, BoxCollider2D: {isTrigger: true, size: [10, 10]}}\n"
        "          - {name: Drop, active: false}\n");
    RunStart();
    // The run start alone fills the pool up to _MaxSpawnObjects, before anything is triggered.
    ASSERT_EQ(vent.SpawnObjects.size(), 4u);
    // The addresses are kept because a pool rebuilt at each restart would also have four entries.
    std::vector<SceneObject*> pool;
    for (const auto& copy : vent.SpawnObjects) pool.push_back(copy.Get());
    Toggle();
    // 0.3 s at an interval of 0.2 s, so the restarts hit a vent that is in the middle of
    // releasing.
    Frames(15);
    for (int restart = 0; restart < 5; ++restart) RunStart();
    ASSERT_EQ(vent.SpawnObjects.size(), 4u);
    for (size_t i = 0; i < pool.size(); ++i) {
        EXPECT_EQ(vent.SpawnObjects[i].Get(), pool[i]) << "the same copies, not new ones";
        EXPECT_FALSE(pool[i]->ActiveSelf());
        EXPECT_EQ(pool[i]->Position(), Vec3(10, 5, 0));
    }
    // 0.6 s is three intervals, in which a routine left running would have sent out a copy again.
    Frames(30);
    int active = 0;
    for (SceneObject* copy : pool) active += copy->ActiveSelf();
    EXPECT_EQ(active, 0) << "the release routine of the earlier run is over";
}

TEST_F(Listeners, AQuickReverseAndPerformKeepsOneReleasePerInterval) {
    TriggerObjectListener& vent = Open(
        "_ListenerType: Behaviour, _ListenerBehaviour: Spawning, _BehaviourStart: AliveWhenTriggered, "
        "_Interval: 1, "
        "_MaxSpawnObjects: 10, _SpawnObject: Drop, _Pivot: [10, 5, 0], _UseCollider: Custom, "
        "_MyCollidersList: [Area]",
        "        children:\n          - {name: Area, BoxCollider2D: {isTrigger: true, size: [10, 10]}}\n"
        "          - {name: Drop, active: false}\n");
    RunStart();
    auto released = [&] {
        int n = 0;
        for (const auto& copy : vent.SpawnObjects) n += copy->ActiveSelf();
        return n;
    };
    Toggle();
    EXPECT_EQ(released(), 1) << "the first copy at once";
    Frames(10);
    Toggle();
    Toggle();  // reversed and performed again well within one interval
    EXPECT_EQ(released(), 1) << "the new routine steps past the copy still out";
    // The copy already out plus one each at 1 s and 2 s makes 3. A surviving first routine would
    // add its own, and the pool of 10 is large enough not to hide them.
    Frames(105);  // 2.1 s: one release a second from the new start, not two
    EXPECT_EQ(released(), 3);
}
