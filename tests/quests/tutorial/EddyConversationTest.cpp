// Eddy's area starts the quest once his talk reaches its second step, keeps his button's group in step
// with the backpack, and his check lets the talk jump ahead once the pip carries the item.
#include "core/data/PersistantData.h"
#include "flight/pickups/PickupBackpack.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/tutorial/EddyConversationManager.h"
#include "quests/tutorial/FirstEddyConversationCheck.h"
#include "quests/tutorial/TutorialFixture.h"
#include "scripting/groups/TriggerObject.h"

namespace {
// The area and Eddy stand on the same spot at x = 200, while the button and the paper lie
// elsewhere. So a pip moved to x = 200 is in the area's circle, and the tests that leave the pip
// at the origin call the area's methods themselves.
class EddyConversationTest : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        // Written before Open because the controller in the scene lists this quest by its path,
        // quests/pick.
        Write("data/quests/pick.yaml", "type: PipQuest\nquestType: Pickup\n");
        Open(R"(  - name: Quests
    Pip_QuestController: {questTypes: [quests/pick]}
  - name: Groups
    TriggerGroupManager: {GroupList: [{GroupName: Idle}, {GroupName: Carrying}]}
    children:
      - {name: Button, at: [400, 400], TriggerObject: {_ResetMode: Switch, ObjectGroupList: [{MyGroupNum: 0}]}}
  - name: Area
    at: [200, 0]
    EddyConversationManager: {_Eddy: /Eddy, _Pickup: /Paper, _Button: /Groups/Button, _TGM: /Groups}
    CircleCollider2D: {radius: 30, isTrigger: true}
  - name: Eddy
    at: [200, 0]
    DialogueListener: {DContent: [{Type: Conversation}, {Type: Quest}, {Type: Resolve}]}
    FirstEddyConversationCheck: {}
  - {name: Paper, at: [600, 0], active: false, Pickup_QuestItem: {}}
)");
        // The scene text gives the pip no backpack, so one is added here, hooked to the pip's
        // field and then initialised with the pip.
        pack = Pip().Object().AddComponent<PickupBackpack>();
        Pip().pickupBackpack = pack;
        pack->Init(Pip());
        area = &Get<EddyConversationManager>("Area");
        eddy = &Get<DialogueListener>("Eddy");
        // This is shared static state and has to be set before SetupQuest. It matches the
        // questType in pick.yaml.
        PersistantData::QuestTypeToPlay = QuestType::Pickup;
        Get<Pip_QuestController>("Quests").SetupQuest();
        Frames(1);
    }
    // Index into the manager's GroupList, so 0 is Idle and 1 is Carrying.
    int Group() { return Get<TriggerObject>("Groups/Button").ObjectGroupList[0].MyGroupNum; }
    PickupBackpack* pack = nullptr;
    EddyConversationManager* area = nullptr;
    DialogueListener* eddy = nullptr;
};

TEST_F(EddyConversationTest, QuestStartsOnceEddysTalkReachesItsSecondStepWhileThePipStays) {
    Pip().Object().SetPosition({200, 0, 0});
    // 0.1 s inside the circle with DCurrent still at its first entry. Being in the area is not
    // enough to start the quest.
    Frames(5);
    EXPECT_FALSE(area->TalkedToEddy);
    EXPECT_FALSE(On("Paper"));
    // DCurrent counts from 0, so 1 is the second entry, Quest. The pip has not moved since, so the
    // start has to come from staying in the area and not from a new entry.
    eddy->DCurrent = 1;
    Frames(2);
    EXPECT_TRUE(area->TalkedToEddy);
    EXPECT_TRUE(On("Paper"));
    EXPECT_TRUE(Get<Pip_QuestController>("Quests")._hasActiveQuest);
}

TEST_F(EddyConversationTest, ButtonFollowsTheBackpackAndTheResetPutsItBack) {
    area->ShowEddyObjects();
    Find("Paper")->SetActive(true);
    pack->AddCollectable(Get<Pickup_QuestItem>("Paper"));
    pack->Backpack_UpdateContent();
    area->CheckBackpackState();
    EXPECT_EQ(Group(), 1);
    // The scene gives the button Switch as its reset mode, and carrying the paper changes it to
    // NoReset.
    EXPECT_EQ(Get<TriggerObject>("Groups/Button")._ResetMode, TriggerObject::MyListenerReset::NoReset);
    pack->RemoveCollectable();
    area->CheckBackpackState();
    EXPECT_EQ(Group(), 0);

    pack->AddCollectable(Get<Pickup_QuestItem>("Paper"));
    area->CheckBackpackState();
    area->TalkedToEddy = true;
    // The backpack is still full here, so the group's return to 0 comes from the reset and not
    // from another look at the backpack.
    area->ResetEddyConversationManager();
    EXPECT_EQ(Group(), 0);
    EXPECT_FALSE(area->TalkedToEddy);
}

TEST_F(EddyConversationTest, CheckJumpsAheadOnlyWhileThePipCarriesTheItem) {
    auto& check = Get<FirstEddyConversationCheck>("Eddy");
    Get<Pip_QuestController>("Quests").StartQuest();
    Get<Pip_QuestController>("Quests").ActiveQuest()->Target = 1;
    eddy->DCurrent = 1;
    check.AdvanceEddyDialogue();
    // The quest runs and the talk is at step 1, but the backpack is empty, so the check leaves the
    // step alone.
    EXPECT_EQ(eddy->DCurrent, 1);
    pack->AddCollectable(Get<Pickup_QuestItem>("Paper"));
    check.AdvanceEddyDialogue();
    EXPECT_EQ(eddy->DCurrent, 2);
    // Past step 1 it does nothing more.
    check.SetToDialogIndex = 0;
    // With the index to jump to now at 0, a wrong jump would show as DCurrent falling from 2 to 0.
    check.AdvanceEddyDialogue();
    EXPECT_EQ(eddy->DCurrent, 2);
}
}  // namespace
