// What follows the trigger groups without taking part: group sounds and power lines.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/lines/CustomLineRenderer.h"
#include "scripting/lines/PowerLineManager.h"
#include "scripting/sounds/TriggerGroupSFXListener.h"

namespace {
// The tests drive groups through the manager and watch two followers: lines built between buttons
// and listeners, and a sound bound to one group. The groups are switched by calls, so no pip is
// needed.
class Followers : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterScripting();
        });
        // The line template and the gameplay data belong together: powerLine names the template,
        // and the template needs both line components, since the tests read the points and the
        // colours from them.
        Write("templates/line.yaml", "name: Line\nLineRenderer: {}\nCustomLineRenderer: {}\n");
        Write("data/GameplayData.yaml", "type: GameplayData\npowerLine: line\n");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Quiet is a global log setting, so it is undone for later tests, and only after the base
        // teardown so that this stays quiet too.
        Log::SetQuiet(false);
    }
    /// Group 0 with buttons at x = 0 and 40, group 1 with a button and no listener, group 2 with a
    /// listener and no button; listeners at x = 30 and 50 in group 0.
    void Open(const std::string& more) {
        // The text in more is appended as it is, so its indent decides the parent: six spaces make
        // a child of Groups, two spaces an object of its own beside it.
        Write("scenes/Test.yaml", R"(objects:
  - name: Groups
    TriggerGroupManager: {GroupList: [{GroupName: Gate, GroupColor: "#ff9447"}, {GroupName: Lonely}, {GroupName: Dark}]}
    children:
      - {name: B0, at: [0, 0, 0], TriggerObject: {ObjectGroupList: [{MyGroupNum: 0}]}}
      - {name: B1, at: [40, 0, 0], TriggerObject: {ObjectGroupList: [{MyGroupNum: 0}]}}
      - {name: B2, at: [0, 50, 0], TriggerObject: {ObjectGroupList: [{MyGroupNum: 1}]}}
      - {name: L0, at: [30, 10, 0], TriggerObjectListener: {_ListenerType: Action, _ListenerAction: Move, _Pivot: [30, 10, 0], ListenerGroupList: [{MyGroupNum: 0}]}}
      - {name: L1, at: [40, 0, 0], TriggerObjectListener: {_ListenerType: Action, _ListenerAction: Move, _Pivot: [40, 0, 0], ListenerGroupList: [{MyGroupNum: 0}]}}
      - {name: L2, at: [0, 90, 0], TriggerObjectListener: {_ListenerType: Action, _ListenerAction: Move, _Pivot: [0, 90, 0], ListenerGroupList: [{MyGroupNum: 2}]}}
)" + more);
        Scenes::Load("Test");
        groups = Scenes::Find("Test")->Find("Groups")->GetComponent<TriggerGroupManager>();
        // The same two calls as at a run start. They leave every group off before a test begins.
        groups->InitAllGroups();
        groups->ResetTriggerGroups();
    }
    TriggerGroupManager* groups = nullptr;
};
}  // namespace

// L0 at (30, 10) is about 14 from B1 and about 32 from B0, so it is wired to B1. L1 stands on B1
// itself, so it goes to B0. B2 has no listener in its group and L2 has no button, so neither gets
// a line.
TEST_F(Followers, PowerLinesRunFromEachListenerToTheNearestOtherButton) {
    Open("      - {name: Lines, PowerLineManager: {}}\n");
    auto& tool = *Scenes::Find("Test")->Find("Groups/Lines")->GetComponent<PowerLineManager>();
    tool.CreateLines();
    ASSERT_EQ(tool.lines_Buttons.size(), 2u) << "only group 0 has both buttons and listeners";
    const CustomLineRenderer& first = *tool.lines_Buttons[0];
    EXPECT_EQ(first.Object().Name(), "Gate0");
    EXPECT_EQ(first.groupInt, 0);
    // The points run from the button to the listener, with the midpoint between: (40, 0) and (30,
    // 10) give (35, 5).
    EXPECT_EQ(first._lineList, (std::vector<Vec3>{{40, 0, 0}, {35, 5, 0}, {30, 10, 0}}));
    EXPECT_EQ(tool.lines_Buttons[1]->_lineList.front(), Vec3(0, 0, 0))
        << "a listener standing on a button is wired to another one";
    // The colour #ff9447 is split into its channels over 255. Comparing as Vec3 leaves the alpha
    // out.
    EXPECT_EQ(Vec3(first.line->startColor), Vec3(1, 0x94 / 255.0f, 0x47 / 255.0f)) << "the group's colour";
    EXPECT_EQ(first.line->PositionCount(), 3);

    // The old object is remembered first, because CreateLines fills lines_Buttons anew and the
    // first line could not be reached through it afterwards.
    SceneObject* old = &tool.lines_Buttons[0]->Object();
    tool.CreateLines();
    EXPECT_EQ(tool.lines_Buttons.size(), 2u);
    EXPECT_TRUE(old->IsDestroying()) << "drawing again replaces the lines";
}

TEST_F(Followers, APowerLineShowsItsGroupATenthOfASecondLater) {
    Open("      - {name: Lines, PowerLineManager: {drawAtStart: true}}\n");
    // With drawAtStart the lines are made without a call to CreateLines, but only once a frame has
    // run.
    Frames(1);
    auto& tool = *Scenes::Find("Test")->Find("Groups/Lines")->GetComponent<PowerLineManager>();
    ASSERT_EQ(tool.lines_Buttons.size(), 2u);
    CustomLineRenderer& line = *tool.lines_Buttons[0];
    groups->ActivateGroupNow(0);
    // Three frames are 0.06 s, short of the 0.1 s delay, and the next three bring it to 0.12 s,
    // just past it.
    Frames(3);
    EXPECT_FALSE(line.isActive);
    Frames(3);
    EXPECT_TRUE(line.isActive);
    EXPECT_FLOAT_EQ(line.line->startColor.a, 0.5f) << "half see-through while powered";
    line.Init();  // as a run restart does
    // No frame runs between Init and these checks, so the state and the alpha are put back at
    // once, without the delay.
    EXPECT_FALSE(line.isActive);
    EXPECT_FLOAT_EQ(line.line->startColor.a, 1);
}

TEST_F(Followers, AGroupSoundTakesTheClearedStateAtARestart) {
    Open("  - {name: Sound, TriggerGroupSFXListener: {groupInt: 0}}\n");
    Frames(1);
    auto& sound = *Scenes::Find("Test")->Find("Sound")->GetComponent<TriggerGroupSFXListener>();
    EXPECT_FALSE(sound.isOn);
    groups->ActivateGroupNow(0);
    EXPECT_TRUE(sound.isOn);
    // A restart: the broadcast comes first, while the group of the run that ended is still on.
    sound.SetStartValues();
    // Neither call raises the change event, so the sound is not told that its group went off. It
    // must not have kept the old state from the broadcast above.
    groups->InitAllGroups();
    groups->ResetTriggerGroups();
    EXPECT_FALSE(sound.isOn) << "the loop of the run that ended does not play on";
    // Toggling group 1 raises the event for all followers. The sound then looks at its own group
    // 0, which is still off.
    groups->ActivateGroupNow(1);
    EXPECT_FALSE(sound.isOn) << "any toggle evaluates again";
    groups->ActivateGroupNow(0);
    EXPECT_TRUE(sound.isOn);
}
