// Scene services with one reachable instance per type: found, made when missing, closed once
// destroyed, and opened again by a newly loaded scene's instance.
#include "core/CoreFixture.h"
#include "core/services/GenericSingletonClass.h"
#include "core/services/Singleton.h"

namespace {

// Checks two kinds of scene service through small components whose single field tells instances
// apart. For Mill, a lookup finds the scene's instance or makes one, a found one dies with its
// scene, and the type then stays closed until a later scene brings another. Ferry keeps its first
// instance across loads and drops later ones. Most tests open a scene, look the service up, open a
// second scene and run a frame so that removals take effect; log lines show what each lookup did.
class Mill : public Singleton<Mill> {
public:
    static void Describe(Type<Mill>& type) { type.Base<Singleton<Mill>>().FIELD(speed); }
    int speed = 1;
};

class Ferry : public GenericSingletonClass<Ferry> {
public:
    static void Describe(Type<Ferry>& type) { type.Base<GenericSingletonClass<Ferry>>().FIELD(label); }
    std::string label;
};

void RegisterServices() {
    RegisterCore();
    RegisterComponent<Mill>("Mill");
    RegisterComponent<Ferry>("Ferry");
}

class SingletonTest : public CoreFixture {
protected:
    // The base set-up's app is replaced, because the scenes below can name Mill and Ferry only in
    // an app that registers them.
    void SetUp() override {
        CoreFixture::SetUp();
        app.reset();
        MakeApp(RegisterServices);
    }
    size_t Count(std::string_view prefix, LogLevel level) const { return Lines(prefix, level).size(); }
};

// These are matched as the starts of log lines; this one ends where the object's name follows, so
// a test can append "Works" and compare the whole line.
constexpr std::string_view kUsing = "[Singleton] Using instance already created: ";
constexpr std::string_view kTwo = "[Singleton] Something went really wrong";
constexpr std::string_view kClosed = "[Singleton] Instance 'Mill' already destroyed";

TEST_F(SingletonTest, TheSceneInstanceIsFoundAndReportedOnce) {
    Scene* s = Open("objects:\n  - {name: Works, Mill: {speed: 4}}\n");
    Mill* found = Singleton<Mill>::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->speed, 4);
    // The second lookup has to return the same instance without logging again, which the one-line
    // list below confirms.
    EXPECT_EQ(Singleton<Mill>::Instance(), found);
    EXPECT_EQ(Lines(kUsing, LogLevel::Info), (std::vector<std::string>{std::string(kUsing) + "Works"}));
    EXPECT_FALSE(s->Find("Works")->GetScene()->IsKeptAcrossLoads()) << "a found one lives with its scene";
}

TEST_F(SingletonTest, AMissingInstanceIsMadeAndKeptAcrossLoads) {
    Open("objects:\n  - {name: Empty}\n");
    Mill* made = Singleton<Mill>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "(singleton) Mill");
    EXPECT_EQ(made->speed, 1) << "only its constructor's defaults";
    // The new scene replaces the first, so the same pointer coming back shows that a made instance
    // does not belong to the scene it was made in.
    Open("objects:\n  - {name: Other}\n", "Next");
    Frames(1);
    EXPECT_EQ(Singleton<Mill>::Instance(), made);
    EXPECT_EQ(Count("[Singleton]", LogLevel::Info), 0u);
}

TEST_F(SingletonTest, AMadeInstanceGivesWayToTheOneALaterSceneBrings) {
    // Reached while no scene held one (between two scenes, say), the service was made; the next scene
    // brings its own, with its fields, and that one must be the service from then on.
    Open("objects:\n  - {name: Empty}\n");
    Mill* made = Singleton<Mill>::Instance();
    ASSERT_NE(made, nullptr);
    // The reference turns false once its object is destroyed, whereas the plain pointer would be
    // left dangling and could not be tested.
    Ref<Mill> stand = made;
    Open("objects:\n  - {name: Works, Mill: {speed: 5}}\n", "Next");
    Mill* own = Singleton<Mill>::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->speed, 5);
    EXPECT_EQ(own->Object().Name(), "Works");
    EXPECT_EQ(Singleton<Mill>::Instance(), own);
    Frames(1);
    EXPECT_FALSE(stand) << "the stand-in is removed";
    EXPECT_EQ(Singleton<Mill>::Instance(), own);
}

TEST_F(SingletonTest, TwoInstancesAreReportedOnceAndTheFirstUsed) {
    Open("objects:\n  - {name: A, Mill: {speed: 2}}\n  - {name: B, Mill: {speed: 3}}\n");
    EXPECT_EQ(Singleton<Mill>::Instance()->speed, 2);
    // Asked twice on purpose: the answer stays the first instance in scene order, and the error is
    // still logged once.
    EXPECT_EQ(Singleton<Mill>::Instance()->speed, 2);
    EXPECT_EQ(Count(kTwo, LogLevel::Error), 1u);
}

TEST_F(SingletonTest, ClosedOnceDestroyedUntilANewSceneBringsOne) {
    Open("objects:\n  - {name: Works, Mill: {speed: 4}}\n");
    ASSERT_NE(Singleton<Mill>::Instance(), nullptr);
    // The replacing scene has no Mill, so the lookup below must return null instead of making one,
    // as it would for a type that never had an instance.
    Open("objects:\n  - {name: Field}\n", "Next");
    Frames(1);
    EXPECT_EQ(Singleton<Mill>::Instance(), nullptr) << "its scene was replaced";
    EXPECT_EQ(Count(kClosed, LogLevel::Warning), 1u);
    // A made object need not sit in the newest scene, so every open scene is searched for it.
    for (Scene* open : Scenes::Open())
        EXPECT_EQ(open->Find("(singleton) Mill"), nullptr) << "a closed type makes nothing";

    Open("objects:\n  - {name: NewWorks, Mill: {speed: 6}}\n", "Third");
    Mill* again = Singleton<Mill>::Instance();
    ASSERT_NE(again, nullptr) << "the new scene's service is reachable";
    EXPECT_EQ(again->speed, 6);
}

TEST_F(SingletonTest, ClosedAtQuit) {
    Open("objects:\n  - {name: Works, Mill: {}}\n");
    ASSERT_NE(Singleton<Mill>::Instance(), nullptr);
    app->Shutdown();
    EXPECT_EQ(Singleton<Mill>::Instance(), nullptr);
    EXPECT_EQ(Count(kClosed, LogLevel::Warning), 1u);
}

TEST_F(SingletonTest, ANewAppStartsTheTypeAfresh) {
    Open("objects:\n  - {name: Works, Mill: {}}\n");
    // The shutdown closes the type. That state must not reach the next app, where an empty scene
    // has to get a made instance and not null.
    app->Shutdown();
    app.reset();
    MakeApp(RegisterServices);
    Open("objects:\n  - {name: Empty}\n");
    EXPECT_NE(Singleton<Mill>::Instance(), nullptr);
}

// Unlike a found Mill, a Ferry brought by a scene outlives that scene, and the second one gives
// way although its own scene is the newer.
TEST_F(SingletonTest, ThePersistentVariantKeepsItsFirstInstance) {
    Open("objects:\n  - {name: Boat, Ferry: {label: first}}\n");
    Ferry* first = GenericSingletonClass<Ferry>::Instance();
    ASSERT_NE(first, nullptr);
    Open("objects:\n  - {name: Boat2, Ferry: {label: second}}\n", "Next");
    Frames(1);
    EXPECT_EQ(GenericSingletonClass<Ferry>::Instance(), first);
    EXPECT_EQ(first->label, "first");
    EXPECT_EQ(Scenes::Find("Next")->Find("Boat2"), nullptr) << "the later one removed its own object";
}

TEST_F(SingletonTest, ThePersistentVariantIsMadeWhenMissing) {
    Open("objects:\n  - {name: Empty}\n");
    Ferry* made = GenericSingletonClass<Ferry>::Instance();
    ASSERT_NE(made, nullptr);
    // The made object carries the bare type name here, without the "(singleton)" prefix of the
    // other variant.
    EXPECT_EQ(made->Object().Name(), "Ferry");
    Open("objects:\n  - {name: Other}\n", "Next");
    Frames(1);
    EXPECT_EQ(GenericSingletonClass<Ferry>::Instance(), made);
}

}  // namespace
