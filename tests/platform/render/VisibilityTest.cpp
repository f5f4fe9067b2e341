// A renderer coming into a camera's sight and leaving every camera's sight, as its object hears it.
#include <gtest/gtest.h>

#include <utility>

#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"

namespace {
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Watcher : public SceneComponent {
public:
    static void Describe(Type<Watcher>&) {}

private:
    void OnShown() override { Heard().push_back(Object().Name() + " shown"); }
    void OnHidden() override { Heard().push_back(Object().Name() + " hidden"); }
};

/// A unit box drawn as nothing.
class Box : public Renderer {
public:
    static void Describe(Type<Box>& type) { type.Base<Renderer>(); }
    Bounds WorldBounds() const override { return {Position(), Vec3(0.5f)}; }
    void BuildShape(Geometry&) const override {}
};

class Visibility : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Heard().clear();
        Write("scenes/Test.yaml", R"(objects:
  - name: View
    at: [0, 0, -10]
    Camera: {orthographic: true, orthographicSize: 10}
  - name: Sign
    Box: {}
    Watcher: {}
  - name: Far
    at: [300, 0]
    Box: {}
    Watcher: {enabled: false}
  - name: Plain
    at: [1, 0]
    Box: {}
)");
        MakeApp([] {
            RegisterComponent<Watcher>("Watcher");
            RegisterComponent<Box>("Box");
        });
        scene = Scenes::Load("Test");
    }
    std::vector<std::string> Take() { return std::exchange(Heard(), {}); }
    Scene* scene = nullptr;
};

TEST_F(Visibility, TheFirstLookTellsWhichHoldsAndThenEachChange) {
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sign shown", "Far hidden"}))
        << "a switched-off component hears it too";
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "nothing changed";

    scene->Find("Sign")->SetPosition({200, 0, 0});
    scene->Find("Far")->SetPosition({2, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sign hidden", "Far shown"}));
    EXPECT_FALSE(scene->Find("Sign")->GetComponent<Renderer>()->SeenByAnyCamera());

    // Out of sight with a camera switched off; an inactive object hears nothing and is told again when
    // it comes back.
    scene->Find("View")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Far hidden"}));
    scene->Find("View")->SetActive(true);
    scene->Find("Far")->SetActive(false);
    Frames(1);
    EXPECT_TRUE(Take().empty());
    scene->Find("Far")->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Far shown"}));
}

TEST_F(Visibility, ARendererMadeInPlaceOfAnotherIsLookedAtAfresh) {
    Write("templates/sign.yaml", "name: Sign\nBox: {}\nWatcher: {}\n");
    Frames(1);
    Take();
    for (int i = 0; i < 3; ++i) {
        scene->Find("Sign")->Destroy();
        Frames(1);
        scene->Spawn(*Resources::Load<Template>("sign"), nullptr, Vec3(1, 0, 0));
        Frames(1);
        // Freed memory is often given to the next renderer; it must not pass for the one before.
        EXPECT_EQ(Take(), (std::vector<std::string>{"Sign shown"})) << i;
    }
}
}  // namespace

namespace {
TEST_F(Visibility, ComponentsPutOnAfterTheFirstLookAreHeard) {
    Frames(3);
    Take();
    // A listener on an object whose renderer was long there, and a new object with both.
    scene->Find("Plain")->AddComponent<Watcher>();
    SceneObject* late = scene->Find("Sign")->CreateChild("Late");
    late->AddComponent<Watcher>();
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Plain shown"})) << "Late has no renderer yet";
    late->AddComponent<Box>();
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late shown"}));
    late->SetPosition({400, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late hidden"}));
}
}  // namespace
