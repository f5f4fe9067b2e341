// The level's on/off groups: toggles, the change event, and the silent switch-off of a run start.
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/groups/TriggerGroupManager.h"

namespace {

// Three named groups under one manager, with a counter on its change event, so a test can tell a
// switch that was announced from a silent one.
class TriggerGroups : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp(RegisterScripting);
        Write("scenes/Test.yaml", R"(objects:
  - name: Groups
    TriggerGroupManager:
      GroupList: [{GroupName: Door, GroupColor: "#ff9447"}, {GroupName: Lift}, {GroupName: Fan}]
)");
        Scenes::Load("Test");
        groups = Scenes::Find("Test")->Find("Groups")->GetComponent<TriggerGroupManager>();
        // Added after the scene has loaded, so the counter holds only what the test itself causes.
        groups->onTriggeredAction.Add(this, [this] { ++changes; });
    }
    TriggerGroupManager* groups = nullptr;
    int changes = 0;
};

TEST_F(TriggerGroups, EnablingNamesTheGroupsAndSwitchesThemOff) {
    // No InitAllGroups has been called here: enabling the component already fills both lists.
    EXPECT_EQ(groups->MasterGroupString, (std::vector<std::string>{"Door", "Lift", "Fan"}));
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 0, 0}));
}

TEST_F(TriggerGroups, ATouchTogglesOneGroupAndTellsTheFollowersEachTime) {
    groups->ActivateGroupNow(1);
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 1, 0}));
    groups->ActivateGroupNow(1);
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(changes, 2);
    // Three groups have the indices 0 to 2. The index is rejected before the event is raised, so
    // the counter stays at 2.
    EXPECT_THROW(groups->ActivateGroupNow(3), std::out_of_range);
    EXPECT_EQ(changes, 2);
}

TEST_F(TriggerGroups, ARunStartSwitchesEveryGroupOffWithoutTellingTheFollowers) {
    groups->ActivateGroupNow(0);
    groups->ActivateGroupNow(2);
    ASSERT_EQ(changes, 2);
    groups->InitAllGroups();
    groups->ResetTriggerGroups();
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(changes, 2);
}

TEST_F(TriggerGroups, RemovingAGroupRenumbersTheLaterOnes) {
    // The new group goes to the end, unnamed and white. Removing Door then moves Lift from 1 to 0
    // and Fan from 2 to 1, so an index stored elsewhere would now mean another group.
    // InitAllGroups rebuilds the names from the list.
    groups->AddNew();
    groups->Remove(0);
    groups->InitAllGroups();
    EXPECT_EQ(groups->MasterGroupString, (std::vector<std::string>{"Lift", "Fan", ""}));
    EXPECT_EQ(groups->GroupList[2].GroupColor, Colors::White);
}

}  // namespace
