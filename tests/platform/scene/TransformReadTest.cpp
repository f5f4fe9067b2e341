// The driver reads where a named object stands and whether it is on, with no component to ask.
#include "SceneFixture.h"
#include "platform/Binding.h"

namespace {

class TransformRead : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp();
        Write("scenes/Test.yaml", R"(objects:
  - name: Parent
    at: [10, 5, 2]
    children:
      - name: Child
        at: [1, 2, 0]
        active: false
)");
        Scenes::Load("Test");
    }
};

TEST_F(TransformRead, NamedObjectsGiveTheirPlacementAndSwitches) {
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"Parent/Transform.position", "[10, 5, 2]"},           {"Child/Transform.position", "[11, 7, 2]"},
        {"Parent/Child/Transform.localPosition", "[1, 2, 0]"}, {"Child/Transform.activeSelf", "false"},
        {"Parent/Transform.activeInHierarchy", "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(Binding::Get(c.path), c.value) << c.path;
}

// A name read again (as a script waiting on an object reads it every frame) finds what a search would
// find now: after a rename, a new object, a move under another parent and a destruction.
TEST_F(TransformRead, ANameReadAgainFollowsTheTree) {
    Scene* scene = Scenes::Find("Test");
    SceneObject* child = scene->Find("Parent/Child");
    ASSERT_TRUE(child);
    auto where = [] { return Binding::Get("Child/Transform.position"); };
    EXPECT_EQ(where(), "[11, 7, 2]");
    EXPECT_THROW(Binding::Get("Later/Transform.position"), std::runtime_error);

    SceneObject* other = scene->CreateObject("Child");
    other->SetPosition({3, 3, 3});
    EXPECT_EQ(where(), "[11, 7, 2]") << "the first in the tree's order still";
    child->SetName("Renamed");
    EXPECT_EQ(where(), "[3, 3, 3]");
    child->SetName("Child");
    EXPECT_EQ(where(), "[11, 7, 2]");
    child->SetParent(nullptr);  // now a root after the other
    EXPECT_EQ(where(), "[3, 3, 3]");
    other->Destroy();
    Frames(1);
    EXPECT_EQ(where(), "[11, 7, 2]");
    scene->CreateObject("Later");
    EXPECT_EQ(Binding::Get("Later/Transform.position"), "[0, 0, 0]");
}

TEST_F(TransformRead, UnknownObjectsAndMembersAreErrors) {
    EXPECT_THROW(Binding::Get("Nobody/Transform.position"), std::runtime_error);
    EXPECT_THROW(Binding::Get("Parent/Transform.scale9"), std::runtime_error);
}

}  // namespace
