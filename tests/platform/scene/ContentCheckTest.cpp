// The content check's rule that every component type asked for is placed by some scene or template.
#include <gtest/gtest.h>

#include "platform/ContentCheck.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/TestComponents.h"

namespace {
// Placed by no content in the first test, and excused there by the list given to RequirePlaced.
class Gadget : public SceneComponent {
public:
    static void Describe(Type<Gadget>&) {}
};
class Fitting : public SceneComponent {
public:
    static void Describe(Type<Fitting>&) {}
};
class Bulb : public Fitting {
public:
    // Declaring the base lets a placed Bulb count for Fitting as well, so no scene here has to
    // carry a Fitting.
    static void Describe(Type<Bulb>& type) { type.Base<Fitting>(); }
};

class ContentCheckTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] {
            // The types registered inside the first function are the ones asked for. The second
            // argument pairs a type that code places with the reason, which the report quotes when
            // content carries that type after all.
            ContentCheck::RequirePlaced(
                [] {
                    RegisterComponent<Recorder>("Recorder");
                    RegisterComponent<FrameOrder>("FrameOrder");
                    RegisterComponent<Gadget>("Gadget");
                    RegisterComponent<Fitting>("Fitting");
                    RegisterComponent<Bulb>("Bulb");
                },
                {{"Gadget", "the lamp adds it to itself"}});
        });
    }
    std::vector<std::string> Problems() {
        std::vector<std::string> problems = ContentCheck::Run();
        Log::SetQuiet(false);
        return problems;
    }
};

TEST_F(ContentCheckTest, ATypeThatNoSceneOrTemplateCarriesIsReported) {
    Write("scenes/Test.yaml",
          "objects:\n  - name: A\n    children:\n      - name: B\n        Recorder: {}\n");
    Write("scenes/Other.yaml", "objects:\n  - name: C\n    Bulb: {}\n");
    // Recorder counts although it sits on a nested child, Bulb covers Fitting and Gadget is
    // excused, which leaves FrameOrder.
    std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "no scene or template carries the component type 'FrameOrder': place it where it belongs, "
              "or remove it");

    // The next run sees this file without a new app, and no scene has to use the template.
    Write("templates/lamp.yaml", "name: Lamp\nFrameOrder: {}\n");
    EXPECT_TRUE(Problems().empty())
        << "a template counts, a derived type places its base, and the type placed by code needs no place";
}

TEST_F(ContentCheckTest, ATypeListedAsPlacedByCodeThatContentCarriesIsReported) {
    Write("scenes/Test.yaml",
          "objects:\n  - name: A\n    Recorder: {}\n    FrameOrder: {}\n    Gadget: {}\n    Bulb: {}\n");
    // The other four types are all placed, so the one problem must come from Gadget being both
    // listed and carried.
    std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("'Gadget' is listed as placed by code only (the lamp adds it to itself)"),
              std::string::npos)
        << problems[0];
}

TEST_F(ContentCheckTest, OnlyTheTypesAskedForArePlaced) {
    // The platform's own types and those of an earlier app are not asked for here.
    app.reset();
    // Registered outside RequirePlaced and with no scene written, Recorder would be reported if
    // the demands of the app made in SetUp were still in force.
    MakeApp([] { RegisterComponent<Recorder>("Recorder"); });
    EXPECT_TRUE(Problems().empty());
}
}  // namespace
