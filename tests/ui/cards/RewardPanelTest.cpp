// The reward panel: which gifts it reveals, the marks it shows, the wait for a touch, and the claim.
#include <gtest/gtest.h>

#include "core/data/GameplayData.h"
#include "core/save/SaveLoad.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/PipParts.h"
#include "platform/CanvasImage.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "ui/UiFixture.h"
#include "ui/cards/UI_RewardPanel.h"
#include "ui/core/UI_CorePanel.h"

namespace {
using Moment = RewardSet::RewardMoment;

// Holds a scene with the save, the gift manager, three pip buttons and the panel. The YAML gives
// the structure; sprites and sets are wired in afterwards through pointers to the fixture's own
// members. The scene starts with no gifts, so each test adds what it needs before it asks the
// panel.
class RewardPanelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Written before the scene opens, because the GiftManager in it names gifts/status as its
        // giftStats.
        Write("data/gifts/status.yaml", "type: StatusList\n");
        Open(R"(objects:
  - {name: Save, SaveLoad: {}}
  - {name: Gifts, GiftManager: {giftStats: gifts/status}}
  - name: LineUp
    UI_CharacterSelectManager: {LevelCharacter_buttons: [P0, P1, P2]}
    children:
      - {name: P0, UI_CharacterButton: {id: 0}}
      - {name: P1, UI_CharacterButton: {id: 1}}
      - {name: P2, UI_CharacterButton: {id: 2}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Reward
        LayoutRect: {}
        CanvasGroup: {}
        UI_CorePanel: {}
        UI_RewardPanel: {rewardImage: Gift, backPanel: Back, finishButton: Finish, rewardScore: Mark}
        children:
          - {name: Back, LayoutRect: {}, CanvasImage: {}}
          - {name: Gift, LayoutRect: {}, CanvasImage: {}}
          - {name: Mark, LayoutRect: {}, CanvasImage: {}}
          - {name: Finish, LayoutRect: {}, CanvasImage: {}, Button: {}}
)");
        Frames(1);
        panel = Get<UI_RewardPanel>("Canvas/Reward");
        gifts = Get<GiftManager>("Gifts");
        for (int i = 0; i < 3; ++i) icons[i].name = "icon" + std::to_string(i);
        // Sets 100, 101 and 102 carry icons 0, 1 and 2. A gift is matched to its set by sprite, so
        // a gift with icon 1 unlocks item 101.
        for (int i = 0; i < 3; ++i) {
            Lumo::skins::Set set;
            set.ID = 100 + i;
            set.sprite = &icons[i];
            parts.TypeSet_Hair.push_back(set);
        }
        // The status list and the parts refer to each other, and the list exists only once the
        // scene is loaded, so both links are made here.
        gifts->giftStats->parts = &parts;
        parts.giftStatus = gifts->giftStats;
        panel->_lockedSprite = &wrapped;
        panel->timetrialIcon = &raceMark;
    }
    // Adds a gift to the manager and returns a copy to hand to the panel. The state is set to 1
    // last, after the reward data is loaded; a claim later moves it to 2.
    RewardSet Gift(int icon, Moment moment, int id) {
        RewardSet g;
        g.sprite = &icons[icon];
        g.rewardMoment = moment;
        g.id = id;
        gifts->gifts.push_back(g);
        gifts->LoadRewardData();
        gifts->giftStats->SetState(id, 1);
        return g;
    }
    CanvasImage* Image(const std::string& name) const { return Get<CanvasImage>("Canvas/Reward/" + name); }
    // The finish button is hidden by its scale, not switched off: 0 is hidden and 1 is fully
    // shown.
    float Height(const std::string& name) const {
        return scene->Find("Canvas/Reward/" + name)->LocalScale().y;
    }

    UI_RewardPanel* panel = nullptr;
    GiftManager* gifts = nullptr;
    PipParts parts;
    Sprite icons[3], wrapped, raceMark;
};
}  // namespace

TEST_F(RewardPanelTest, AGiftWhoseSetIsAlreadyUnlockedOpensNothing) {
    RewardSet gift = Gift(0, Moment::star1, 0);
    // Item 100 is the set that carries icon 0, this gift's sprite, so the gift has nothing left to
    // open.
    parts.UnlockItem(100);
    EXPECT_FALSE(panel->IsSetUnlockable(gift));
    panel->UnlockRewards(gift);
    // A second of frames would bring out a reveal that started late.
    Run(1);
    EXPECT_FALSE(panel->Revealing());

    RewardSet nothing;  // a sprite that no set carries
    EXPECT_FALSE(panel->IsSetUnlockable(nothing));
}

TEST_F(RewardPanelTest, TheGiftWobblesUntilATouchThenUnlocksItsSetAndIsClaimed) {
    RewardSet gift = Gift(1, Moment::extra, 0);
    ASSERT_TRUE(panel->IsSetUnlockable(gift));
    panel->UnlockRewards(gift);
    Run(0.1);
    // The wrapped picture stands in for the gift until the touch, and the finish button has no
    // height yet.
    EXPECT_EQ(Image("Gift")->sprite, &wrapped);
    EXPECT_FLOAT_EQ(Height("Finish"), 0);
    // Just over three seconds have passed without a touch, so the reveal cannot be ending on a
    // timer. The set must still be locked here.
    Run(3);
    EXPECT_TRUE(panel->Revealing()) << "waits for the player";
    // A gift of the extra moment is marked with the panel's timetrialIcon.
    EXPECT_EQ(Image("Mark")->sprite, &raceMark);
    EXPECT_FALSE(parts.IsItemUnlocked(101));

    // A finger already on the screen lets the reveal go on.
    Input::Queue({InputEvent::Kind::FingerDown, 1, {300, 300}});
    // The finger stays down for 75 frames and is lifted only afterwards, so the reveal has to run
    // on under a held touch.
    Run(1.5);
    Input::Queue({InputEvent::Kind::FingerUp, 1, {300, 300}});
    Run(0.1);
    EXPECT_FALSE(panel->Revealing());
    EXPECT_EQ(Image("Gift")->sprite, &icons[1]);
    EXPECT_TRUE(parts.IsItemUnlocked(101));
    EXPECT_EQ(gifts->giftStats->_status[0], 2);
    // Reads the rewards back through SaveLoad, since the list in memory could change without being
    // stored.
    EXPECT_EQ(SaveLoad::LoadRewards()[0], 2) << "the claim is stored";
    EXPECT_FLOAT_EQ(Height("Finish"), 1);
}

TEST_F(RewardPanelTest, APipGiftOpensItsPipOnlyAtTheFinishButton) {
    RewardSet gift;
    // The type makes this a pip gift for the button with id 1. Its sprite belongs to no set, so it
    // can be unlockable only through its type; it is built by hand because Gift() leaves the type
    // alone.
    gift.rewardType = RewardSet::RewardType::character1;
    gift.rewardMoment = Moment::star2;
    gift.sprite = &wrapped;
    gifts->gifts.push_back(gift);
    gifts->LoadRewardData();
    gifts->giftStats->SetState(0, 1);
    auto* lineUp = Get<UI_CharacterSelectManager>("LineUp");
    ASSERT_FALSE(lineUp->IsCharacterUnlocked(1));
    ASSERT_TRUE(panel->IsSetUnlockable(gift));

    panel->UnlockRewards(gift);
    Run(1.5);
    Input::Queue({InputEvent::Kind::FingerDown, 1, {300, 300}});
    Run(1.5);
    Input::Queue({InputEvent::Kind::FingerUp, 1, {300, 300}});
    Run(0.1);
    EXPECT_FALSE(panel->Revealing());
    EXPECT_EQ(gifts->giftStats->_status[0], 2) << "claimed with the reveal";
    EXPECT_FALSE(lineUp->IsCharacterUnlocked(1)) << "the pip waits for the button";
    // The claim and the unlocking are separate steps: the status was already 2 before this call,
    // while the pip was still locked.
    panel->FinishUnlock();
    EXPECT_TRUE(lineUp->IsCharacterUnlocked(1));
    EXPECT_FALSE(panel->IsSetUnlockable(gift)) << "an open pip's gift is not offered again";
}
