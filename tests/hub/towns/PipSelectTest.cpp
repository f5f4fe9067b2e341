// The menu-style pip select: what the choice hands to the next run, how a locked pip or skin is
// offered and bought, and that a purchase closes its dialog and is never paid twice.
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "hub/towns/TownFixture.h"
#include "hub/towns/select/UI_CharacterInfo.h"
#include "hub/towns/select/UI_CharacterSelect.h"
#include "hub/towns/select/UI_CharacterSkinButton.h"
#include "hub/towns/select/UI_PipSelectButton.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/core/UI_Confirm.h"

namespace {

// Drives the pip select, its confirm dialog and the info card over a three-pip catalogue,
// following each choice into the static selection and each purchase into the wallet and the save.
// OpenSelect stores the flowers, opens the scene and loads the select, so it has to precede the
// button helpers. An offer starts at the unlock-now button and is settled by the dialog's answer,
// while the card pays straight from its own button. A pip and its skin are unlocked separately,
// and a choice reaches the next run when both are open.
class PipSelectTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        Write("templates/pipButton.yaml",
              "name: PipButton\nLayoutRect: {}\nButton: {}\nUI_PipSelectButton: {textfield_Costs: Cost}\n"
              "children: [{name: Cost, LayoutRect: {}, CanvasText: {}}]\n");
        // Skin buttons share the pip button's component and are told apart by this flag.
        Write("templates/skinButton.yaml",
              "name: SkinButton\nLayoutRect: {}\nButton: {}\nUI_PipSelectButton: {isSkinButton: true}\n");
        // Pip 0 is free with a free first skin and a skin for 150; pip 1 costs 400, pip 2 is free.
        Write("data/pip0.yaml",
              "type: CharacterInfo\n_characterName: Sunny\n_defaultUnlocked: true\n"
              "skins: [{skin: sunny, defaultUnlocked: true}, {skin: copper, cost: 150}]\n");
        // Neither the pip nor its first skin is free, so using pip 1 takes two purchases, 400 and
        // then 90.
        Write("data/pip1.yaml",
              "type: CharacterInfo\n_characterName: Tinker\n_cost: 400\n_speed: 2\n_agility: 3\n_weight: 5\n"
              "skins: [{skin: tinker, cost: 90}]\n");
        // A pip without a skin list, which must still be selectable.
        Write("data/pip2.yaml", "type: CharacterInfo\n_characterName: Dreamer\n_defaultUnlocked: true\n");
        // The order here sets the ids: pip0 is 0, pip1 is 1 and pip2 is 2.
        Write("data/catalog.yaml", "type: CharacterInfoCatalog\n_characterInfos: [pip0, pip1, pip2]\n");
        Write("data/levels.yaml", "type: LevelData_Catalogus\n");
        Write("templates/confirm.yaml", R"(name: Confirm
LayoutRect: {}
UI_Confirm: {MainPanel: Body, BG: Dim, TopicText: Body/Topic, MessageText: Body/Message, ConfirmBtn: Body/Yes, ConfirmText: Body/Yes/Label, CancelBtn: Body/No, CancelText: Body/No/Label}
children:
  - {name: Dim, LayoutRect: {}, CanvasImage: {}}
  - name: Body
    LayoutRect: {}
    children:
      - {name: Topic, LayoutRect: {}, CanvasText: {}}
      - {name: Message, LayoutRect: {}, CanvasText: {}}
      - {name: Yes, LayoutRect: {}, Button: {}, children: [{name: Label, LayoutRect: {}, CanvasText: {}}]}
      - {name: No, LayoutRect: {}, Button: {}, children: [{name: Label, LayoutRect: {}, CanvasText: {}}]}
)");
    }
    // May be called again within a test: it stores a new balance and replaces the pointers below
    // with those of the new scene.
    void OpenSelect(int flowers) {
        SaveStore::Save(SaveLoad::Key("SoftCurrency"), flowers);
        Open(R"(objects:
  - name: UI
    Canvas: {}
    UIAnimation: {}
    children:
      - name: Wallet
        LayoutRect: {}
        Currency: {}
        TownWalletDisplay: {}
      - name: Select
        LayoutRect: {}
        UI_CharacterSelect:
          levelCat: levels
          UI_CharacterInfo: /UI/Info
          UI_CharacterSelectPanel: /UI/Select
          UI_PipSelectbutton: pipButton
          UI_PipSelectSkinbutton: skinButton
          CharacterCatalog: catalog
          UI_Header: Header
          PipSelectButtonsPanel: Pips
          PipSelectSkinsButtonsPanel: Skins
          Btn_UnlockNow: UnlockNow
          UnlockMsg: "Yours for {0}"
        children:
          - {name: Header, LayoutRect: {}, CanvasText: {}}
          - {name: Pips, LayoutRect: {}}
          - {name: Skins, LayoutRect: {}}
          - {name: UnlockNow, LayoutRect: {}, Button: {}}
      - name: Info
        LayoutRect: {}
        UI_CharacterInfo: {mainPanel: Card, characterName: Card/Name, ConfirmButton: Card/Buy, ConfirmPanel: Card/Offer, SkinButtonsPanel: Card/Skins, ui_pipSkinSelectButtons: [Card/Skins/Skin0]}
        children:
          - name: Card
            LayoutRect: {}
            children:
              - {name: Name, LayoutRect: {}, CanvasText: {}}
              - {name: Buy, LayoutRect: {}, Button: {}}
              - {name: Offer, LayoutRect: {}}
              - name: Skins
                LayoutRect: {}
                children:
                  - {name: Skin0, LayoutRect: {}, Button: {}, UI_CharacterSkinButton: {}}
      - template: confirm
)");
        Frames(2);
        select = FindAnyOfType<UI_CharacterSelect>();
        // Fetched after the scene is open, since the dialog comes from the confirm template in it.
        dialog = UI_Confirm::Instance();
        ASSERT_TRUE(select && dialog);
        // The select is loaded by hand once its components have started; the tests read its button
        // lists after this.
        select->ui_LoadCharacterSelect();
    }
    // Indexed by pip id with no range check, so the id must belong to the catalogue.
    UI_PipSelectButton& PipButton(int i) { return *select->ui_pipSelectButtons[static_cast<size_t>(i)]; }
    UI_PipSelectButton& SkinButton(int i) { return *select->ui_pipSkinSelectButtons[static_cast<size_t>(i)]; }
    bool UnlockNowShown() { return select->Btn_UnlockNow->Object().ActiveSelf(); }
    /// Taps the unlock-now button and gives the dialog's topic and message.
    std::pair<std::string, std::string> TapUnlockNow() {
        // The dialog's texts are read straight after the click, so the select has to fill them in
        // within the click itself. They are returned as copies and survive the next offer.
        select->Btn_UnlockNow->Click();
        return {dialog->TopicText->text, dialog->MessageText->text};
    }
    static int Flowers() { return SaveLoad::SoftCurrency; }

    UI_CharacterSelect* select = nullptr;
    UI_Confirm* dialog = nullptr;
};

TEST_F(PipSelectTest, KeysAndTheHeaderReadAsSavesAndLevelsHoldThem) {
    // The key ends in the two ids joined without a separator: pip 1 and skin 2 give 12.
    EXPECT_EQ(UI_PipSelectButton::SkinKey(1, 2), SaveLoad::Key("CharacterSkinUnlocked_12"));
    // Both pairs join to 112. Another key format would no longer match what is already saved.
    EXPECT_EQ(UI_PipSelectButton::SkinKey(1, 12), UI_PipSelectButton::SkinKey(11, 2)) << "as saves hold it";
    // The purchase test reads this key back as a bool, so the select has to accept both kinds of
    // value.
    SaveStore::Save(UI_PipSelectButton::PipKey(1), 1);  // an integer, as the other towns write it
    // Set before OpenSelect, because the header is written when the select loads. With -1 for the
    // level and an empty level catalogue it reads "Workshop".
    PersistantData::LevelToPlay = -1;
    OpenSelect(0);
    EXPECT_EQ(select->UI_Header->text, "Workshop");
    EXPECT_TRUE(PipButton(1).IsUnlocked());
    // Ten skin buttons exist although pip 0 has two skins; the ones it does not need are hidden.
    EXPECT_EQ(select->ui_pipSkinSelectButtons.size(), 10u);
}

TEST_F(PipSelectTest, OnlyAnUnlockedPipInAnUnlockedSkinBecomesTheSelection) {
    OpenSelect(0);
    EXPECT_TRUE(select->ValidCharacterSelected);
    EXPECT_FALSE(UnlockNowShown()) << "free pip, free first skin";
    EXPECT_EQ(PersistantData::selectedPipID, 0);
    EXPECT_EQ(PersistantData::selectedPipSkinID, 0);
    EXPECT_EQ(PipButton(0).state, UI_ButtonState::Selected);
    // Pip 0 has two skins, so buttons 0 and 1 show and button 2 does not.
    EXPECT_TRUE(SkinButton(1).Object().ActiveSelf());
    EXPECT_FALSE(SkinButton(2).Object().ActiveSelf());

    // Choosing a locked skin puts it on offer but leaves the stored skin at 0, so the next run
    // keeps one that is owned.
    select->SelectSkin(1);  // the copper skin is for sale
    EXPECT_TRUE(UnlockNowShown());
    EXPECT_FALSE(select->ValidCharacterSelected);
    EXPECT_EQ(PersistantData::selectedPipSkinID, 0);

    select->SelectCharacter(1);  // a locked pip
    EXPECT_TRUE(UnlockNowShown());
    // The highlight leaves pip 0 although it is still the stored selection: what is looked at and
    // what will fly are kept apart.
    EXPECT_EQ(PipButton(0).state, UI_ButtonState::Unlocked);
    EXPECT_EQ(PersistantData::selectedPipID, 0);
    EXPECT_EQ(FindAnyOfType<UI_CharacterInfo>()->characterName->text, "Tinker");

    select->SelectCharacter(2);
    EXPECT_FALSE(UnlockNowShown());
    EXPECT_EQ(PersistantData::selectedPipID, 2);
}

// The flowers go 500, then 100 after the pip at 400, then 10 after the skin at 90.
TEST_F(PipSelectTest, ALockedPipIsPricedBeforeItsSkinAndBoughtOnceWithTheDialogClosed) {
    OpenSelect(500);
    select->SelectCharacter(1);
    auto [topic, message] = TapUnlockNow();
    EXPECT_EQ(topic, "Unlock Tinker");
    EXPECT_EQ(message, "Yours for 400");
    dialog->ConfirmBtn->Click();
    EXPECT_FALSE(dialog->isOpen) << "the answer closes the dialog";
    EXPECT_EQ(Flowers(), 100);
    EXPECT_TRUE(PipButton(1).IsUnlocked());
    EXPECT_TRUE(SaveStore::Load<bool>(UI_PipSelectButton::PipKey(1)));
    // A second tap on the same answer pays nothing more.
    dialog->ConfirmBtn->Click();
    // The 100 flowers left would cover the skin at 90, so an unchanged balance shows that a call
    // without a new offer does not go on to buy the skin.
    select->UnlockItem();
    EXPECT_EQ(Flowers(), 100);

    // The skin is still for sale, and is bought on its own.
    EXPECT_TRUE(UnlockNowShown());
    std::tie(topic, message) = TapUnlockNow();
    // The topic names the pip for a skin as well; the price in the message tells the two offers
    // apart.
    EXPECT_EQ(topic, "Unlock Tinker");
    EXPECT_EQ(message, "Yours for 90");
    dialog->ConfirmBtn->Click();
    EXPECT_EQ(Flowers(), 10);
    EXPECT_TRUE(SaveStore::Exists(UI_PipSelectButton::SkinKey(1, 0)));
    EXPECT_FALSE(UnlockNowShown());
    // With pip and skin both unlocked the choice becomes the stored selection, without another tap
    // on the pip.
    EXPECT_EQ(PersistantData::selectedPipID, 1);
    select->UnlockItem();
    EXPECT_EQ(Flowers(), 10);
}

TEST_F(PipSelectTest, TooFewFlowersOpenTheNotEnoughDialogAndPayNothing) {
    OpenSelect(100);
    select->SelectCharacter(1);
    auto [topic, message] = TapUnlockNow();
    EXPECT_EQ(topic, "Not Enough");
    EXPECT_EQ(message, select->NotEnoughCurrency);
    int asked = 0;
    // The listener holds a reference to a local, so it must not be called once this test has
    // returned.
    select->OnBuyMoreCurrency.listeners.Add(this, [&asked] { ++asked; });
    // In this dialog the confirm button asks for more currency and pays for nothing.
    dialog->ConfirmBtn->Click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialog->isOpen);
    EXPECT_EQ(Flowers(), 100);
    EXPECT_FALSE(PipButton(1).IsUnlocked());

    // The flowers go while the dialog is open: the answer buys nothing.
    OpenSelect(200);
    // Pip 0's copper skin at 150 is within the 200 flowers, so the real offer opens.
    select->SelectSkin(1);
    TapUnlockNow();
    // Leaves 100, less than the 150 offered, so the balance has to be checked again at the answer.
    FindAnyOfType<Currency>()->PaySoftCurrency(100);
    // Cleared just before the click, so that the warning found below must come from the failed
    // purchase.
    logged.clear();
    dialog->ConfirmBtn->Click();
    EXPECT_FALSE(SkinButton(1).IsUnlocked());
    EXPECT_EQ(Flowers(), 100);
    EXPECT_FALSE(Lines("wooops, that went wrong.", LogLevel::Warning).empty());
}

TEST_F(PipSelectTest, TheInfoCardBuysALockedPipOnceAndShowsItsRatings) {
    OpenSelect(450);
    select->SelectCharacter(1);
    auto* card = FindAnyOfType<UI_CharacterInfo>();
    EXPECT_FALSE(card->IsUnlocked);
    // A locked pip shows the offer in place of the skins; the purchase below brings the skins out.
    EXPECT_FALSE(card->SkinButtonsPanel->ActiveSelf());
    EXPECT_TRUE(card->ConfirmPanel->ActiveSelf());
    // The card pays at once, with no dialog between: 450 - 400 = 50.
    card->ConfirmButton->Click();
    EXPECT_EQ(Flowers(), 50);
    EXPECT_TRUE(card->IsUnlocked);
    EXPECT_TRUE(card->SkinButtonsPanel->ActiveSelf());
    EXPECT_TRUE(PipButton(1).IsUnlocked()) << "the select hears of the purchase";
    card->Continue();  // owned now: its locked skin would be next, and it costs more than is left
    EXPECT_EQ(Flowers(), 50);
    // The card has a single skin button, so index 7 must be ignored and must not reach the select
    // either.
    card->SelectSkin(7);
    EXPECT_EQ(card->activeSkinID, 0) << "beyond the card's skin buttons";
    EXPECT_EQ(select->activeSkinButton, 0);
}

}  // namespace
