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

TEST_F(TransformRead, UnknownObjectsAndMembersAreErrors) {
    EXPECT_THROW(Binding::Get("Nobody/Transform.position"), std::runtime_error);
    EXPECT_THROW(Binding::Get("Parent/Transform.scale9"), std::runtime_error);
}

}  // namespace
