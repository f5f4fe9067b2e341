// The level's on/off groups: toggles, registration of buttons and listeners, recipes, and the silent
// switch-off of a run start.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/groups/TriggerObjectListener.h"

namespace {

// Builds small scenes from text, toggles groups by index on the manager and checks which listeners
// switch on. Open comes first in every test, as it loads the scene and sets `groups`. Tests that
// place doors then call RunStart, which enters the listeners into their groups, before they toggle
// anything. Warnings and notifications are gathered on the side in `warnings` and `changes`, and
// neither is emptied when one test opens several scenes.
class TriggerGroups : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        // The callback writes into this fixture, so it has to be taken out again before the
        // fixture is destroyed. Other log levels are dropped.
        Log::SetListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterScripting();
        });
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Removed only after the scene is down, so a warning raised on the way still finds a live
        // vector.
        Log::SetListener({});
        Log::SetQuiet(false);
        // The list is static and outlives the test; entries left in it would show up in the next
        // one.
        TriggerGroupManager::skippedMembers.clear();
    }
    /// A level with three groups, `members` below the manager and `outside` beside it.
    void Open(const std::string& members, const std::string& outside = "",
              const std::string& groupList =
                  "[{GroupName: Door, GroupColor: \"#ff9447\"}, {GroupName: Lift}, "
                  "{GroupName: Fan}]") {
        Write("scenes/Test.yaml",
              "objects:\n  - name: Groups\n    TriggerGroupManager:\n      GroupList: " + groupList +
                  "\n    children:" + (members.empty() ? " []\n" : "\n" + members) + outside);
        Scenes::Load("Test");
        groups = Find("Groups")->GetComponent<TriggerGroupManager>();
        // Each Open subscribes to the manager it has just loaded, and the count runs on from the
        // scene before.
        groups->onTriggeredAction.Add(this, [this] { ++changes; });
    }
    SceneObject* Find(const char* path) { return Scenes::Find("Test")->Find(path); }
    TriggerObjectListener& Listener(const char* path) {
        return *Find(path)->GetComponent<TriggerObjectListener>();
    }
    /// A door that slides 10 units up in 1 s, with these entries; `indent` 6 below the manager, 2 as a
    /// root of its own.
    static std::string Door(const char* name, const std::string& entries, int indent = 6) {
        // With indent 6 the name stands at column 6 and the component at 8, which makes both parts
        // of one list entry. The doubled braces below are fmt's escape for a single one.
        std::string pad(indent, ' ');
        return fmt::format(
            "{0}- name: {1}\n{0}  TriggerObjectListener: {{_ListenerType: Action, "
            "_ListenerAction: Move, _Pivot: [0, 10, 0], ListenerGroupList: {2}}}\n",
            pad, name, entries);
    }
    /// A run start, as the run controller does it.
    void RunStart() {
        groups->InitAllGroups();
        groups->ResetTriggerGroups();
    }

    TriggerGroupManager* groups = nullptr;
    int changes = 0;
    std::vector<std::string> warnings;
};

TEST_F(TriggerGroups, ATouchTogglesOneGroupAndTellsTheFollowersEachTime) {
    // No run start here: the names and the on/off list must already fit the three groups after
    // loading.
    Open("");
    EXPECT_EQ(groups->MasterGroupString, (std::vector<std::string>{"Door", "Lift", "Fan"}));
    groups->ActivateGroupNow(1);
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 1, 0}));
    groups->ActivateGroupNow(1);
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(changes, 2) << "a group without members still tells its followers";
    // Valid indices are 0 to 2. The throw has to come before the followers are told, so the count
    // stays at 2.
    EXPECT_THROW(groups->ActivateGroupNow(3), std::out_of_range);
    EXPECT_EQ(changes, 2);
}

TEST_F(TriggerGroups, ARunStartSwitchesEveryGroupOffWithoutTellingTheFollowers) {
    Open(Door("Door", "[{MyGroupNum: 0}]"));
    RunStart();
    groups->ActivateGroupNow(0);
    groups->ActivateGroupNow(2);
    ASSERT_TRUE(Listener("Groups/Door")._IsActivated);
    RunStart();
    EXPECT_EQ(groups->GroupActivated, (std::vector<int>{0, 0, 0}));
    // The two toggles make 2. Had the second run start told the followers about the groups it
    // switched off, the count would be higher.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Listener("Groups/Door")._IsActivated) << "members are back in their start state";
}

TEST_F(TriggerGroups, RecipesTriggerWhenAllTheirGroupsAreOn) {
    // Entries (group, recipe): a listener is triggered while any one of its recipes is complete.
    struct Case {
        const char* entries;
        std::vector<int> on;
        bool triggered;
    };
    // Entries with the same RecipeNum must all be on, and entries without one share a recipe that
    // is not 1. In the last row groups 0 and 1 form recipe 4 and complete it, although the entry
    // for recipe 7 stands between them and its group 2 is off.
    const Case cases[] = {
        {"[{MyGroupNum: 0}]", {0}, true},
        {"[{MyGroupNum: 0}]", {1}, false},
        {"[{MyGroupNum: 0}, {MyGroupNum: 1}]", {0}, false},
        {"[{MyGroupNum: 0}, {MyGroupNum: 1}]", {0, 1}, true},
        {"[{MyGroupNum: 0}, {MyGroupNum: 1}, {MyGroupNum: 2, RecipeNum: 1}]", {2}, true},
        {"[{MyGroupNum: 0}, {MyGroupNum: 1}, {MyGroupNum: 2, RecipeNum: 1}]", {0, 2}, true},
        {"[{MyGroupNum: 0}, {MyGroupNum: 1}, {MyGroupNum: 2, RecipeNum: 1}]", {1}, false},
        {"[{MyGroupNum: 0, RecipeNum: 4}, {MyGroupNum: 2, RecipeNum: 7}, {MyGroupNum: 1, RecipeNum: 4}]",
         {0, 1},
         true},
    };
    for (const Case& c : cases) {
        Open(Door("Door", c.entries));
        RunStart();
        // This toggles, so a group listed twice in `on` would end up off.
        for (int g : c.on) groups->ActivateGroupNow(g);
        EXPECT_EQ(Listener("Groups/Door")._IsActivated, c.triggered) << c.entries;
    }
}

TEST_F(TriggerGroups, ACompletedSecondRecipeChangesNothing) {
    Open(Door("Door", "[{MyGroupNum: 0}, {MyGroupNum: 1, RecipeNum: 1}]"));
    RunStart();
    TriggerObjectListener& door = Listener("Groups/Door");
    groups->ActivateGroupNow(0);
    ASSERT_TRUE(door._IsActivated);
    // Five frames are 0.1 s of the 1 s move from y 0 to 10, so the door is still well below 9
    // unless the second recipe makes it jump.
    Frames(5);
    groups->ActivateGroupNow(1);
    EXPECT_TRUE(door._IsActivated);
    EXPECT_LT(door.Position().y, 9) << "a performed move started again would jump to its end first";
}

TEST_F(TriggerGroups, RegistrationCorrectsNumbersAndListsEachEntry) {
    Open(Door("Twice", "[{MyGroupNum: 1}, {MyGroupNum: 1, RecipeNum: 1}]") +
             Door("Beyond", "[{MyGroupNum: 0}, {MyGroupNum: 7}]"),
         Door("Outside", "[{MyGroupNum: 0}]", 2));
    RunStart();
    // One place per entry, not per listener: Twice names group 1 in two recipes, and no other
    // member below the manager names it.
    EXPECT_EQ(groups->GroupList[1].TriggerListenerList.size(), 1u + 1u);
    // The 7 is pulled back to 2, the last index of three groups, and the stored name follows the
    // corrected number.
    EXPECT_EQ(Listener("Groups/Beyond").ListenerGroupList[1].MyGroupNum, 2) << "beyond the last group";
    EXPECT_EQ(Listener("Groups/Beyond").ListenerGroupList[1].MyGroupName, "Fan");
    // Both entries of Beyond are in one recipe, so group 0 alone must not trigger it. That it
    // opens with group 2 shows the corrected entry really counts.
    groups->ActivateGroupNow(0);
    EXPECT_FALSE(Listener("Groups/Beyond")._IsActivated);
    groups->ActivateGroupNow(2);
    EXPECT_TRUE(Listener("Groups/Beyond")._IsActivated);
    EXPECT_FALSE(Listener("Outside")._IsActivated) << "only listeners below the manager take part";
    for (const auto& g : groups->GroupList)
        for (const auto& l : g.TriggerListenerList) EXPECT_NE(l.Get(), &Listener("Outside"));
}

TEST_F(TriggerGroups, MembersThatCannotJoinAGroupAreLeftOutAndReported) {
    // Unlike a number that is too high, a negative one is not corrected. It costs the listener its
    // valid entry for group 0 as well.
    Open(Door("Negative", "[{MyGroupNum: 0}, {MyGroupNum: -1}]") + Door("Fine", "[{MyGroupNum: 2}]"));
    EXPECT_NO_THROW(RunStart());
    groups->ActivateGroupNow(0);
    EXPECT_FALSE(Listener("Groups/Negative")._IsActivated) << "left out altogether";
    EXPECT_EQ(groups->GroupList[0].TriggerListenerList.size(), 0u);
    groups->ActivateGroupNow(2);
    EXPECT_TRUE(Listener("Groups/Fine")._IsActivated);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("/Groups/Negative"), std::string::npos) << warnings.back();
    EXPECT_FALSE(TriggerGroupManager::skippedMembers.empty()) << "kept for the content check";

    // Emptied so that the checks below can only be met by an entry from the second scene.
    TriggerGroupManager::skippedMembers.clear();
    // Without any group there is no last index to correct to, so even number 0 has nowhere to go.
    Open(Door("Lonely", "[{MyGroupNum: 0}]"), "", "[]");
    EXPECT_NO_THROW(RunStart());
    EXPECT_FALSE(Listener("Groups/Lonely")._IsActivated);
    ASSERT_FALSE(TriggerGroupManager::skippedMembers.empty());
    EXPECT_NE(TriggerGroupManager::skippedMembers.back().find("empty"), std::string::npos);
}

TEST_F(TriggerGroups, RemovingAGroupRenumbersTheLaterOnes) {
    Open("");
    groups->AddNew();
    // Lift moves from 1 to 0, Fan from 2 to 1 and the added group from 3 to 2, where it shows its
    // defaults: no name and white.
    groups->Remove(0);
    groups->InitAllGroups();
    EXPECT_EQ(groups->MasterGroupString, (std::vector<std::string>{"Lift", "Fan", ""}));
    EXPECT_EQ(groups->GroupList[2].GroupColor, Colors::White);
}

}  // namespace
