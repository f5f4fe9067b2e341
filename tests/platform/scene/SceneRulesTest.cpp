// The rules of lifetime, frame order, loading, routines and events that game code leans on.
#include "SceneFixture.h"
#include "TestComponents.h"
#include "platform/Time.h"
#include "platform/scene/Prefetch.h"

namespace {

// Gives each test an empty journal and an app that knows the shared test components. The journal
// is reached through a free function and is not part of the app, so it is cleared before the app
// is made.
class SceneRules : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Journal().clear();
        MakeApp(RegisterTestComponents);
    }
    // Overwrites the same scene file on each call. A mistake in the content leaves Load as a
    // ContentError, which the test of content mistakes catches.
    Scene* Open(const std::string& yaml) {
        Write("scenes/Test.yaml", yaml);
        return Scenes::Load("Test");
    }
};

TEST_F(SceneRules, LoadingCreatesAllActiveThenEnablesThoseStillActive) {
    Open(R"(objects:
  - name: A
    Recorder: {label: a, switchOffOnCreate: true}
  - name: B
    Recorder: {label: b}
  - name: C
    active: false
    Recorder: {label: c}
)");
    // A switches itself off while being created, so it is created but not enabled. B is enabled
    // after that whole pass, and C, inactive in the file, gets neither step until it is switched
    // on below.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Create", "b.Create", "b.Enabled"}));
    Journal().clear();
    Scenes::Find("Test")->Find("C")->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.Create", "c.Enabled"}));
    Journal().clear();
    // Start is held back until a frame runs, which is why neither the load nor SetActive put it in
    // the journal.
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b.Start", "c.Start"}))
        << "in the order they were enabled";
}

TEST_F(SceneRules, FrameRunsItsStepsInOrder) {
    Open("objects:\n  - {name: O, FrameOrder: {}}\n");
    // Each 0.02 s frame brings one physics step. The first frame's entries end with EndOfFrame;
    // the second has no Start and adds Routine between Frame and AfterFrame.
    Frames(2, 0.02);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Start", "PhysicsStep", "AfterStep", "Frame", "AfterFrame",
                                        "EndOfFrame", "PhysicsStep", "Frame", "Routine", "AfterFrame"}));
}

// Values come in three layers: lamp gives the defaults, post places a lamp under the name Top, and
// the scene overrides children by matching their names. The label becomes top and the bulb's value
// goes from 1 to 5, while count 2 and the tag, which the scene does not mention, come through from
// lamp.
TEST_F(SceneRules, SearchesAndTemplatesWithOverrides) {
    Write("templates/lamp.yaml", R"(name: Lamp
tags: [Obstacle]
Recorder: {label: lamp, count: 2}
children:
  - {name: Bulb, Idle: {value: 1}}
)");
    Write("templates/post.yaml", R"(name: Post
children:
  - {template: lamp, name: Top}
)");
    Scene* s = Open(R"(objects:
  - template: post
    at: [10, 20]
    children:
      - name: Top
        Recorder: {label: top}
        children:
          - {name: Bulb, Idle: {value: 5}}
)");
    SceneObject* top = s->Find("/Post/Top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetComponent<Recorder>()->label, "top");
    EXPECT_EQ(top->GetComponent<Recorder>()->count, 2);
    EXPECT_TRUE(top->HasTag("Obstacle"));
    // Content says Idle where code says Still: the registered name and the class name differ.
    EXPECT_EQ(top->Find("Bulb")->GetComponent<Still>()->value, 5);
    EXPECT_EQ(s->Find("Post")->Position(), Vec3(10, 20, 0));
    top->SetActive(false);
    // The argument says whether inactive objects are searched. Bulb itself was not switched off,
    // but it counts as inactive because Top above it is.
    EXPECT_NE(s->Find("Post")->GetComponentInChildren<Still>(true), nullptr)
        << "searches below an inactive object";
    EXPECT_EQ(s->Find("Post")->GetComponentInChildren<Still>(false), nullptr);
}

TEST_F(SceneRules, ContentMistakesAreReportedWithFileAndLine) {
    // The template is its own child, so expanding it would have no end unless the repeat is
    // noticed.
    Write("templates/loop.yaml", "name: Loop\nchildren:\n  - {template: loop}\n");
    struct Case {
        const char* yaml;
        const char* says;
    };
    // Where a place is given, it is the line of the mistake: 2 when the object is written on one
    // line, 3 when Recorder stands on its own line below the name. The other cases check the
    // wording alone.
    const Case cases[] = {
        {"objects:\n  - {name: A, Nothing: {}}\n", "Test.yaml:2: 'Nothing' is neither"},
        {"objects:\n  - name: A\n    Recorder: {labl: x}\n", "Test.yaml:3: Recorder has no field 'labl'"},
        {"objects:\n  - name: A\n    Recorder: {count: many}\n", "Test.yaml:3: expected a whole number"},
        {"objects:\n  - name: A\n    Recorder: {other: /Nowhere}\n", "Test.yaml:3: no object at '/Nowhere'"},
        {"objects:\n  - {name: A, Needy: {}}\n", "Needy.target must be set"},
        {"objects:\n  - {name: A, tags: [Pilot]}\n", "unknown tag 'Pilot'"},
        {"objects:\n  - {template: loop}\n", "the template 'loop' includes itself"},
        {"objects:\n  - {name: A, Recorder: {onPoke: [{target: /A, call: Recorder.Jump}]}}\n",
         "has no action 'Jump'"},
        {"objects:\n  - {name: A\n", "not valid YAML"},
    };
    // All cases share the scene name Test, so a scene left half built by one would get in the way
    // of the next.
    for (const auto& c : cases) {
        try {
            Open(c.yaml);
            ADD_FAILURE() << "accepted: " << c.yaml;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(Scenes::Find("Test"), nullptr) << "a failed load leaves nothing behind";
    }
}

TEST_F(SceneRules, RefsEmptyOnceTargetIsDestroyedAtFrameEnd) {
    Scene* s = Open(
        "objects:\n  - {name: A, Recorder: {label: a}}\n  - {name: B, Recorder: {label: b, other: /A}}\n");
    Ref<Recorder> a = s->Find("A")->GetComponent<Recorder>();
    EXPECT_EQ(s->Find("B")->GetComponent<Recorder>()->other, a);
    // Destroy marks the object, and the end of the next frame removes it. Until then the Ref is
    // full and the object can be used.
    s->Find("A")->Destroy();
    EXPECT_TRUE(a) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(a);
    // Going through an emptied Ref throws instead of reaching a dead component; Faulty below
    // relies on the same rule.
    EXPECT_THROW(a->Poke(), EmptyReference);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "a.Destroyed"), Journal().end());
}

/// Destroys its own object from inside its frame callback, then keeps using itself.
class SelfDestroyer : public SceneComponent {
public:
    static void Describe(Type<SelfDestroyer>&) {}
    int frames = 0;

private:
    void OnFrame() override {
        ++frames;
        Object().Destroy();
        // Works because the object lives on until the frame ends, even after its own call to
        // Destroy.
        Object().SetName("still here");
    }
};

/// Throws from its frame callback every frame.
class Faulty : public SceneComponent {
public:
    static void Describe(Type<Faulty>& type) { type.FIELD(missing); }
    Ref<SceneObject> missing;

private:
    // The test's scene leaves missing unset, so the arrow throws on each frame before SetActive is
    // reached.
    void OnFrame() override { missing->SetActive(false); }
};

TEST_F(SceneRules, ObjectDestroyedInsideItsOwnCallbackAndFaultsAreCaught) {
    RegisterComponent<SelfDestroyer>("SelfDestroyer");
    RegisterComponent<Faulty>("Faulty");
    Scene* s = Open(
        "objects:\n  - {name: S, SelfDestroyer: {}}\n  - {name: F, Faulty: {}}\n  - {name: R, Recorder: "
        "{}}\n");
    Ref<SelfDestroyer> d = s->Find("S")->GetComponent<SelfDestroyer>();
    // Keeps the expected faults out of the test's output; they are still counted and the first one
    // is still kept.
    Log::SetQuiet(true);
    // One throw in each of three frames makes 3 faults. SelfDestroyer adds none, although it goes
    // on using its object after Destroy.
    Frames(3);
    Log::SetQuiet(false);
    EXPECT_FALSE(d);
    EXPECT_EQ(Log::FaultCount(), 3) << "the faulty callback ran each frame and the loop went on";
    EXPECT_NE(Log::FirstFault().find("/F:Faulty"), std::string::npos) << Log::FirstFault();
    EXPECT_NE(s->Find("R"), nullptr);
}

/// Routines that wait, restart themselves and stop themselves.
class Routines : public SceneComponent {
public:
    static void Describe(Type<Routines>& type) { type.ACTION(Ping); }
    std::vector<std::string> log;
    // Must be assigned from StartRoutine before a frame runs, because the two routines below use
    // it as soon as they resume from their first wait.
    RoutineHandle loop;
    int restarts = 0;

    void Ping() { log.push_back("ping"); }
    ResumableRoutine Waits() {
        log.push_back("begin");
        co_await Seconds(0.1f);
        log.push_back("after 0.1");
        co_await Nested();
        log.push_back("after nested");
    }
    ResumableRoutine Nested() {
        co_await NextFrame();
        log.push_back("nested");
    }
    ResumableRoutine RestartsItself() {
        log.push_back(fmt::format("run {}", restarts));
        co_await NextFrame();
        // Restart runs the new routine up to its first wait before it returns, and the old one
        // then carries on to its end. That is why "run 1" comes before the first "after restart
        // call". At 3 no further run starts, which leaves three runs and three closing lines.
        if (++restarts < 3) Restart(loop, RestartsItself());
        log.push_back("after restart call");
    }
    ResumableRoutine StopsItself() {
        co_await NextFrame();
        // A routine that stops itself still runs on to its next wait and ends there, so the line
        // after that wait is not reached.
        StopRoutine(loop);
        log.push_back("after stop call");
        co_await NextFrame();
        log.push_back("never");
    }
};

TEST_F(SceneRules, RoutinesFollowGameTimeAndOwnerActivity) {
    RegisterComponent<Routines>("Routines");
    Scene* s = Open("objects:\n  - {name: R, Routines: {}}\n");
    auto* r = s->Find("R")->GetComponent<Routines>();
    r->StartRoutine(r->Waits());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    // Four frames make 0.08 s, short of the 0.1 s wait; the fifth reaches it.
    Frames(4, 0.02);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(1, 0.02);
    EXPECT_EQ(r->log.back(), "after 0.1");
    // Nested waits a frame of its own, and the outer routine goes on once it has ended; two frames
    // are enough for both.
    Frames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "after 0.1", "nested", "after nested"}));

    r->log.clear();
    // At half speed six frames of 0.02 s count as 0.06 s and ten as 0.1 s. The scale is static, so
    // it is put back to 1 before the steps that follow.
    Time::timeScale = 0.5f;
    r->StartRoutine(r->Waits());
    Frames(6, 0.02);
    EXPECT_EQ(r->log.size(), 1u) << "at half speed 0.1 s takes 0.2 s";
    Frames(4, 0.02);
    EXPECT_EQ(r->log.back(), "after 0.1");
    Time::timeScale = 1;

    r->log.clear();
    r->StartRoutine(r->Waits());
    s->Find("R")->SetActive(false);
    // The wait would have been over after five of these ten frames, so the log shows that the
    // routine ended and was not just late.
    Frames(10);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "ends when its object goes inactive";
    EXPECT_FALSE(r->StartRoutine(r->Waits()).IsRunning()) << "starting on an inactive object does nothing";
    s->Find("R")->SetActive(true);

    r->log.clear();
    r->loop = r->StartRoutine(r->RestartsItself());
    Frames(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"run 0", "run 1", "after restart call", "run 2",
                                                "after restart call", "after restart call"}));
    r->log.clear();
    r->loop = r->StartRoutine(r->StopsItself());
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"after stop call"}));
    EXPECT_FALSE(r->loop.IsRunning());
}

TEST_F(SceneRules, DelayedCallsFireOnInactiveObjectsAndDieWithTheirOwner) {
    RegisterComponent<Routines>("Routines");
    Scene* s = Open("objects:\n  - {name: R, Routines: {}}\n");
    auto* r = s->Find("R")->GetComponent<Routines>();
    // The action is looked up by the name given in Describe, and an unknown one such as Pong
    // throws at the call, not when it falls due. Unlike a routine, the call stays pending when its
    // object is switched off: three frames make 0.06 s, past the 0.05 s delay.
    r->CallLater("Ping", 0.05f);
    s->Find("R")->SetActive(false);
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"ping"}));
    EXPECT_THROW(r->CallLater("Pong", 1), std::invalid_argument);
}

/// Listens to a shared event and keeps routines and delayed calls pending.
class Pending : public SceneComponent {
public:
    static void Describe(Type<Pending>& type) { type.ACTION(Fire); }
    // Static, so both outlive the scene, and the test can see a handler or a late call that
    // survived its owner.
    static inline Event<> broadcast;
    static inline int fired = 0;
    void Fire() { ++fired; }

private:
    // Sets up three separate ways for fired to rise: the event, the routine and the delayed call.
    // If one of them outlives the object, the count is no longer 0.
    void OnEnabled() override {
        broadcast.Add(this, &Pending::Fire);
        StartRoutine(Later());
        CallLater("Fire", 0.5f);
    }
    ResumableRoutine Later() {
        co_await Seconds(0.5f);
        ++fired;
    }
};

TEST_F(SceneRules, UnloadedSceneTakesPendingWorkWithIt) {
    RegisterComponent<Pending>("Pending");
    Pending::fired = 0;
    Open("objects:\n  - {name: P, Pending: {}}\n  - {name: Q, Pending: {}}\n");
    EXPECT_EQ(Pending::broadcast.Count(), 2);
    Scenes::Unload("Test");
    Frames(1);
    EXPECT_EQ(Scenes::Find("Test"), nullptr);
    // Fifty frames make 1 s, twice the delay of the routine and the call, so anything still
    // pending would have fired by now.
    Frames(50);
    Pending::broadcast.Raise();
    EXPECT_EQ(Pending::fired, 0);
    EXPECT_EQ(Pending::broadcast.Count(), 0);
}

// Holds the event it listens to, so that its handlers can change the list of listeners while Raise
// is going through it.
struct Listener {
    Event<int>* event = nullptr;
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Hear(int v) { log->push_back(name + std::to_string(v)); }
    void HearAndLeave(int v) {
        log->push_back(name + std::to_string(v));
        event->Remove(this, &Listener::HearAndLeave);
    }
    void HearAndInvite(int v);
    Listener* guest = nullptr;
};
void Listener::HearAndInvite(int v) {
    log->push_back(name + std::to_string(v));
    event->Add(guest, &Listener::Hear);
}

TEST_F(SceneRules, EventsDedupeAndAllowChangesWhileRaising) {
    Event<int> event;
    std::vector<std::string> log;
    Listener a{&event, &log, "a"}, b{&event, &log, "b"}, c{&event, &log, "c"};
    b.guest = &c;
    event.Add(&a, &Listener::HearAndLeave);
    event.Add(&a, &Listener::HearAndLeave);
    event.Add(&b, &Listener::HearAndInvite);
    // The first raise gives a1 and b1: a leaves, b adds c, and c does not hear this round. The
    // second reaches b and then c; b adds c once more, which changes nothing, so c2 appears once.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2", "c2"}))
        << "added twice counts once; a handler may remove itself; one added while raising waits";
}

TEST_F(SceneRules, SceneEventsCallSetAndSwitch) {
    // The last entry names a component type instead of an object. Door carries the only Idle, so
    // the 9 lands there, even though the same event switches Door off.
    Scene* s = Open(R"(objects:
  - name: Button
    Recorder:
      label: button
      onPoke:
        - {target: /Lamp, call: Recorder.Poke}
        - {target: /Lamp, set: Recorder.count, value: 4}
        - {target: /Door, active: false}
        - {service: Idle, set: Idle.value, value: 9}
  - {name: Lamp, Recorder: {label: lamp}}
  - {name: Door, Idle: {}}
)");
    // Drops what loading wrote, so that the journal shows the effects of the event alone.
    Journal().clear();
    s->Find("Button")->GetComponent<Recorder>()->onPoke.Raise();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"lamp.Poke"}));
    EXPECT_EQ(s->Find("Lamp")->GetComponent<Recorder>()->count, 4);
    EXPECT_FALSE(s->Find("Door")->ActiveSelf());
    EXPECT_EQ(s->Find("Door")->GetComponent<Still>()->value, 9);
    // A call by member name takes its arguments as data nodes and gives its result back as text.
    EXPECT_EQ(InvokeMember(s->Find("Lamp"), *TypeOf<Recorder>(), "Add",
                           std::vector<DataNode>{DataNode::Scalar("2"), DataNode::Scalar("3")}),
              "9");
}

TEST_F(SceneRules, CloneRemapsReferencesInsideTheCopy) {
    // Inner is looked up from Pair itself, while the leading slash of /Far starts at the root of
    // the scene. Cloning has to keep the two apart: the first reference lies inside the copied
    // tree, the second outside it.
    Scene* s = Open(R"(objects:
  - name: Pair
    Recorder: {label: outer, other: Inner}
    children:
      - {name: Inner, Recorder: {label: inner, other: /Far}}
  - {name: Far, Recorder: {label: far}}
)");
    SceneObject* copy = s->Find("Pair")->Clone(nullptr);
    auto* outer = copy->GetComponent<Recorder>();
    auto* inner = copy->Find("Inner")->GetComponent<Recorder>();
    EXPECT_EQ(outer->other.Get(), inner) << "points into the copy";
    EXPECT_EQ(inner->other.Get(), s->Find("Far")->GetComponent<Recorder>()) << "outside stays";
    EXPECT_TRUE(outer->IsActive());
}

TEST_F(SceneRules, NewAppResetsDeclaredStatics) {
    // Plays the part of a value left over from an earlier app. Making the next app has to bring
    // back the starting 3, or state would leak between apps in one process.
    Recorder::shared = 99;
    app.reset();
    MakeApp(RegisterTestComponents);
    EXPECT_EQ(Recorder::shared, 3);
}

TEST_F(SceneRules, BackgroundLoadHeldUntilReleased) {
    Write("scenes/Extra.yaml", "objects:\n  - {name: X, Recorder: {label: x}}\n");
    Open("objects: []\n");
    auto op = Scenes::LoadInBackground("Extra", SceneLoadMode::Add);
    // Set before any frame runs, since it is a frame that builds the scene once the reading is
    // done.
    op->allowActivation = false;
    // The files are read in real time on another thread, while frames move just the manual clock,
    // hence the sleep in each round. Progress stops at 0.9 while the load is held, and the build
    // is what remains.
    for (int i = 0; i < 20 && op->Progress() < 0.9f; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    op->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    ASSERT_NE(Scenes::Find("Extra"), nullptr);
    EXPECT_NE(Scenes::Find("Test"), nullptr) << "added, not replacing";
}

TEST_F(SceneRules, UnloadingASceneStillLoadingAbandonsItsLoad) {
    Write("scenes/Extra.yaml", "objects:\n  - {name: X, Recorder: {label: x}}\n");
    Open("objects: []\n");
    // The first round abandons a load that is waiting for its release, the second one that is free
    // to open in the next frame.
    for (bool held : {true, false}) {
        auto op = Scenes::LoadInBackground("Extra", SceneLoadMode::Add);
        op->allowActivation = !held;
        bool raised = false;
        // The address of raised serves as the listener's identity, and the lambda writes to the
        // same variable, so it has to stay in scope for as long as frames may finish the load.
        op->completed.Add(&raised, [&raised] { raised = true; });
        // No such scene is open yet, so the call gives up the pending load instead and is done at
        // once, without a frame.
        auto unload = Scenes::Unload("Extra");
        EXPECT_TRUE(op->IsAbandoned());
        EXPECT_TRUE(unload->IsDone() && !unload->failed) << "the scene is as good as gone";
        // Lifts the hold after the unload, so that in the held round too nothing but the
        // abandonment keeps the scene from opening during the next 20 frames.
        op->allowActivation = true;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(Scenes::Find("Extra"), nullptr) << (held ? "held" : "free");
        EXPECT_FALSE(op->IsDone() || raised) << "an abandoned load reports no finish";
    }
    // Giving up a load concerns that one operation, not the scene's name, so a new operation
    // starts afresh.
    auto again = Scenes::LoadInBackground("Extra", SceneLoadMode::Add);
    for (int i = 0; i < 50 && !again->IsDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(Scenes::Find("Extra"), nullptr) << "a later load of the same scene opens";
}

TEST_F(SceneRules, LevelContentScenesLoadFromTheLevelsFolder) {
    Write("levels/Meadow.yaml", "objects:\n  - {name: Spawn}\n");
    Open("objects: []\n");
    // Meadow is written under levels and not under scenes, so the lookup and the load both have to
    // find it there by its bare name.
    EXPECT_TRUE(Scenes::Exists("Meadow"));
    auto op = Scenes::LoadInBackground("Meadow", SceneLoadMode::Add);
    for (int i = 0; i < 50 && !op->IsDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(Scenes::Find("Meadow"), nullptr);
    EXPECT_NE(Scenes::Find("Meadow")->Find("Spawn"), nullptr);
}

// What a scene loading in the background names is read on its worker thread, before the frame
// that builds it: that frame reads no file of it.
class Tune : public DataAsset {
public:
    static void Describe(Type<Tune>& type) { type.FIELD(pitch); }
    int pitch = 0;
};
class TuneUser : public SceneComponent {
public:
    // As described fields, these turn the plain names in the scene, LowTune and fx/spark, into a
    // data asset and a template, and so into files to read ahead.
    static void Describe(Type<TuneUser>& type) { type.FIELD(tune).FIELD(spawn); }
    Tune* tune = nullptr;
    Template* spawn = nullptr;  // spawned later, not built with the scene
};

class ReadAhead : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] {
            RegisterTestComponents();
            RegisterDataAsset<Tune>("Tune");
            RegisterComponent<TuneUser>("TuneUser");
        });
        Write("scenes/Boot.yaml", "objects: []\n");
        Scenes::Load("Boot");
    }
    // Returns a load whose reading is over and whose build has not begun; the caller has to set
    // allowActivation to let it finish. It sleeps for about a second in all, 200 rounds of 5 ms,
    // and if that is too short the expectation fails but the operation is still returned.
    std::shared_ptr<SceneLoadOperation> LoadHeld(const std::string& name) {
        auto op = Scenes::LoadInBackground(name, SceneLoadMode::Add);
        op->allowActivation = false;
        for (int i = 0; i < 200 && op->Progress() < 0.9f; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
        return op;
    }
};

TEST_F(ReadAhead, TheBuildNeedsNoFileOfWhatTheSceneNames) {
    // The files are reached in different ways: lamp by the scene, bulb through lamp, and spark and
    // LowTune through the fields of a component. Reading ahead has to follow each of these.
    Write("templates/lamp.yaml", "name: Lamp\nchildren:\n  - {template: parts/bulb}\n");
    Write("templates/parts/bulb.yaml", "name: Bulb\nRecorder: {label: bulb}\n");
    Write("templates/fx/spark.yaml", "name: Spark\nIdle: {value: 4}\n");
    Write("data/LowTune.yaml", "type: Tune\npitch: 3\n");
    Write("scenes/Extra.yaml",
          "objects:\n  - {template: lamp}\n  - {name: U, TuneUser: {tune: LowTune, spawn: fx/spark}}\n");
    auto op = LoadHeld("Extra");
    // Gone from the disk while the load is held: the build uses what was read ahead.
    for (const char* file :
         {"templates/lamp.yaml", "templates/parts/bulb.yaml", "templates/fx/spark.yaml", "data/LowTune.yaml"})
        Write(file, "{ not: [yaml");
    op->allowActivation = true;
    Frames(1);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->failed);
    // The files on disk no longer parse, so a read of one of them during the build would show up
    // here as a fault.
    EXPECT_EQ(Log::FaultCount(), 0) << Log::FirstFault();
    Scene* extra = Scenes::Find("Extra");
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(extra->Find("Lamp/Bulb"), nullptr);
    EXPECT_EQ(extra->Find("Lamp/Bulb")->GetComponent<Recorder>()->label, "bulb");
    auto* user = extra->Find("U")->GetComponent<TuneUser>();
    ASSERT_TRUE(user->tune && user->spawn);
    EXPECT_EQ(user->tune->pitch, 3);
    // The file of spark is still broken at this point, so the spawn has to work from the template
    // kept in memory.
    SceneObject* spark = extra->Spawn(*user->spawn, nullptr, Vec3(0));
    EXPECT_EQ(spark->Name(), "Spark") << "a template named by a field is kept for later spawns";
    EXPECT_EQ(PreparedFiles::Count(), 0u) << "parsed data is let go once the scene is built";
}

TEST_F(ReadAhead, BrokenContentIsStillReportedByTheBuild) {
    Write("templates/broken.yaml", "{ not: [yaml");
    Write("scenes/Extra.yaml", "objects:\n  - {template: broken}\n");
    // The broken template does not stop the reading: progress still gets to 0.9, and the error
    // comes out in the frame that builds the scene.
    auto op = LoadHeld("Extra");
    op->allowActivation = true;
    Frames(1);
    // A background load does not throw as Scenes::Load does. It ends as done and failed, and the
    // log keeps the fault with the file's name.
    EXPECT_TRUE(op->IsDone() && op->failed);
    EXPECT_NE(Log::FirstFault().find("templates/broken.yaml"), std::string::npos) << Log::FirstFault();
    EXPECT_EQ(Scenes::Find("Extra"), nullptr);
}

}  // namespace

namespace {
TEST_F(SceneRules, FindsComponentsOverOpenScenesActiveOrNot) {
    Open("objects:\n  - {name: A, Idle: {value: 1}}\n  - {name: B, active: false, Idle: {value: 2}}\n");
    // A second scene made in code, so the search has to cover more than one. By default A and C
    // count, which makes 2; passing true adds the inactive B and makes 3.
    Scenes::Create("Other")->CreateObject("C")->AddComponent<Still>()->value = 3;
    ASSERT_NE(FindAnyOfType<Still>(), nullptr);
    EXPECT_EQ(FindAnyOfType<Still>()->value, 1);
    EXPECT_EQ(FindAllOfType<Still>().size(), 2u);
    EXPECT_EQ(FindAllOfType<Still>(true).size(), 3u);
}
}  // namespace
