// The line-up town: the row and its selection, the info bar's backpack, and buying a pip, which
// unlocks it only once it is paid for and says so when the flowers are short.
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "flight/pip/FlightAnimations.h"
#include "hub/towns/TownFixture.h"
#include "hub/towns/lineup/CharacterInfoPanel.h"
#include "hub/towns/lineup/CharacterManagerTown.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "hub/towns/lineup/UIManager.h"
#include "hub/towns/lineup/UnlockPanel.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/core/ModalConfirmPanel.h"

namespace {

// Opens a whole line-up town from data files it writes itself, then drives the row, the info bar
// and the unlock card and reads the results from the components, the save store and the static
// selection. OpenTown has to run before the helpers, since it fills the pointers that Pip, Clip,
// Question and Yes go through. A purchase travels from the card to the modal's question and, on
// yes, to the wallet, the save and the row's selection. Results that need time are read after
// enough Frames.
class LineUpTownTest : public TownFixture {
protected:
    // The base set-up comes first because it builds the app and registers the component types that
    // these files name.
    void SetUp() override {
        TownFixture::SetUp();
        Write("templates/model.yaml", "name: Model\nFlightAnimations: {}\n");
        Write("templates/pip.yaml",
              "name: Pip\nCharacterTown: {CostText: Tags/Cost}\nchildren:\n  - name: Tags\n"
              "    Canvas: {space: World}\n    children:\n      - {name: Cost, LayoutRect: {}, CanvasText: "
              "{}}\n");
        Write("templates/slot.yaml", "name: Slot\nLayoutRect: {size: [10, 10]}\n");
        // The two loads lie on either side of the ten-icon limit: 3 shows three icons, 14 shows
        // ten.
        Write("data/light.yaml", "type: FlightSettings\no_MaxPickupCarryAmount: 3\n");
        Write("data/heavy.yaml", "type: FlightSettings\no_MaxPickupCarryAmount: 14\n");
    }
    /// A row of pips: {cost, default unlocked} each.
    void OpenTown(std::vector<std::pair<int, bool>> pips, int flowers) {
        std::string list;
        // One file per pip, numbered by its place, so that list index, file number and row id
        // agree. Pip 0 gets the heavy settings, the others the light ones.
        for (size_t i = 0; i < pips.size(); ++i) {
            Write(fmt::format("data/pip{}.yaml", i),
                  fmt::format("type: CharacterInfo\n_characterName: Pip{}\n_cost: {}\n_defaultUnlocked: {}\n"
                              "_model: model\n_flightSettings: {}\n",
                              i, pips[i].first, pips[i].second, i == 0 ? "heavy" : "light"));
            // The separator goes before each name except the first: three pips give "pip0, pip1,
            // pip2".
            list += (i ? ", pip" : "pip") + std::to_string(i);
        }
        Write("data/catalog.yaml", "type: CharacterInfoCatalog\n_characterInfos: [" + list + "]\n");
        // The balance is stored before the scene opens, so the wallet finds it when it starts.
        SaveStore::Save(SaveLoad::Key("SoftCurrency"), flowers);
        // A path with a leading slash starts at the top of the scene, any other at the object that
        // holds the component: the card's Panel/Buy is /UI/Card/Panel/Buy.
        Open(R"(objects:
  - name: UI
    Canvas: {}
    UIAnimation: {}
    UIManager: {CharacterInfoPanel: /UI/Bar, unlockPanel: /UI/Card}
    children:
      - name: Wallet
        LayoutRect: {}
        Currency: {softCurrency_display: Amount}
        TownWalletDisplay: {}
        children: [{name: Amount, LayoutRect: {}, CanvasText: {}}]
      - name: Bar
        LayoutRect: {}
        CharacterInfoPanel: {CharacterInfoBar: /UI/Bar, PipName: Name, backpackSlot: slot, backpackParent: Icons, Btn_ActiveCharacter: Buy}
        children:
          - {name: Name, LayoutRect: {}, CanvasText: {}}
          - {name: Icons, LayoutRect: {}}
          - {name: Buy, LayoutRect: {}}
      - name: Card
        LayoutRect: {}
        UnlockPanel: {PanelObject: Panel, backpackSlot: slot, backpackParent: Panel/Icons, ActivateButton: Panel/Buy}
        children:
          - name: Panel
            LayoutRect: {}
            children:
              - {name: Icons, LayoutRect: {}}
              - {name: Buy, LayoutRect: {}, Button: {}}
      - name: Modal
        LayoutRect: {}
        ModalConfirmPanel: {confirmButton: Panel/Yes, confirmButtonTitle: Panel/Yes/Label, declineButton: Panel/No, declineButtonTitle: Panel/No/Label, questionObj: Panel/Question, PanelBG: Panel}
        children:
          - name: Panel
            LayoutRect: {}
            children:
              - {name: Question, LayoutRect: {}, CanvasText: {}}
              - {name: Yes, LayoutRect: {}, Button: {}, children: [{name: Label, LayoutRect: {}, CanvasText: {}}]}
              - {name: No, LayoutRect: {}, Button: {}, children: [{name: Label, LayoutRect: {}, CanvasText: {}}]}
  - name: Row
    CharacterManagerTown: {characterCatalog: catalog, characterTown: pip, offSet: [2, 0], CharacterLocation: /Start, characterHighlighter: /Mark}
  - {name: Start, at: [10, 5]}
  - {name: Mark}
)");
        // Lets the components start, so the row has its pips by the time a test reads them.
        Frames(2);
        row = FindAnyOfType<CharacterManagerTown>();
        card = FindAnyOfType<UnlockPanel>();
        modal = FindAnyOfType<ModalConfirmPanel>();
        // A failed assert returns from OpenTown alone; the calling test still runs on.
        ASSERT_TRUE(row && card && modal);
    }
    // The id indexes the row without a range check, so it must be below the number of pips given
    // to OpenTown.
    CharacterTown& Pip(int id) { return *row->characterList[static_cast<size_t>(id)]; }
    FlightAnimations::FlightAnimation Clip(int id) { return Pip(id).animations->_currentAnimation; }
    std::string Question() { return modal->questionObj->text; }
    // Counts the icons that are switched on and not the length of the list, so a hidden icon kept
    // for reuse does not count.
    int ShownIcons(const std::vector<Ref<SceneObject>>& icons) {
        int n = 0;
        for (auto& icon : icons) n += icon->ActiveSelf() ? 1 : 0;
        return n;
    }
    /// Presses the modal's yes button.
    void Yes() { modal->confirmButton->Click(); }

    // These point into the open scene. A second OpenTown in the same test finds them anew, so no
    // copy should be kept across it.
    CharacterManagerTown* row = nullptr;
    UnlockPanel* card = nullptr;
    ModalConfirmPanel* modal = nullptr;
};

TEST_F(LineUpTownTest, TheRowStandsAlongTheOffsetAndPicksAnUnlockedPip) {
    // Stored before the town opens, because the pip's unlocked state is checked right after the
    // start.
    SaveStore::Save(CharacterTown::UnlockKey(2), 7);  // written by another town: any value counts
    OpenTown({{0, true}, {300, false}, {250, false}}, 0);
    // The row starts at /Start, (10, 5), and steps by the offset (2, 0): pips 0, 1 and 2 stand at
    // x 10, 12 and 14.
    for (int id : {0, 1, 2}) EXPECT_EQ(Pip(id).Object().Position(), Vec3(10 + 2 * id, 5, 0)) << id;
    EXPECT_TRUE(Pip(0).isUnlocked);
    EXPECT_FALSE(Pip(0).CostText->Object().ActiveSelf()) << "no price over a pip unlocked by default";
    EXPECT_FALSE(Pip(1).isUnlocked);
    EXPECT_EQ(Pip(1).CostText->text, "300");
    EXPECT_EQ(Clip(1), FlightAnimations::FlightAnimation::locked);
    EXPECT_TRUE(Pip(2).isUnlocked);
    EXPECT_EQ(Clip(2), FlightAnimations::FlightAnimation::wait);

    EXPECT_FALSE(row->activeCharacter);
    Frames(110);  // the first selection comes 2 s after the start
    ASSERT_TRUE(row->activeCharacter);
    // Pips 0 and 2 are both unlocked, so these checks accept either and compare against whichever
    // was picked.
    EXPECT_TRUE(row->activeCharacter->isUnlocked);
    EXPECT_EQ(PersistantData::selectedPipID, row->activeCharacter->id);
    EXPECT_EQ(row->characterHighlighter->Position(), row->activeCharacter->Object().Position());
}

TEST_F(LineUpTownTest, WithNoUnlockedPipNothingIsSelected) {
    // A row of two has no id 5, so finding 5 again afterwards shows that no selection was written.
    PersistantData::selectedPipID = 5;
    OpenTown({{100, false}, {200, false}}, 0);
    Frames(110);
    EXPECT_FALSE(row->activeCharacter);
    EXPECT_FALSE(row->characterHighlighter->ActiveSelf());
    EXPECT_EQ(PersistantData::selectedPipID, 5);
    Pip(1).SelectCharacter();
    EXPECT_FALSE(row->activeCharacter) << "a locked pip is shown, not flown";
}

TEST_F(LineUpTownTest, TheInfoBarIsTheControllersAndShowsTenBackpackIconsAtMost) {
    OpenTown({{0, true}, {400, false}}, 0);
    auto* bar = FindAnyOfType<CharacterInfoPanel>();
    EXPECT_EQ(UIManager::_characterInfoPanel.Get(), bar);
    // The light pip comes first, so the same bar has to go from three icons up to ten for the next
    // one.
    FindAnyOfType<UIManager>()->OpenCharacterInfo(&Pip(1));
    EXPECT_EQ(bar->PipName->text, "Pip1");
    EXPECT_EQ(ShownIcons(bar->backpackIcons), 3);
    EXPECT_TRUE(bar->Btn_ActiveCharacter->ActiveSelf());
    FindAnyOfType<UIManager>()->OpenCharacterInfo(&Pip(0));  // carries 14
    EXPECT_EQ(bar->backpackIcons.size(), 10u);
    EXPECT_EQ(ShownIcons(bar->backpackIcons), 10);
    EXPECT_FALSE(bar->Btn_ActiveCharacter->ActiveSelf());
    // The card keeps an icon list of its own, so the limit of ten is checked there separately.
    card->InfoPanel(&Pip(0));
    EXPECT_EQ(ShownIcons(card->backpackIcons), 10);
    EXPECT_FALSE(card->ActivateButton->interactable) << "owned already";
}

TEST_F(LineUpTownTest, ABoughtPipIsPaidForFirstThenUnlockedSavedAndSelected) {
    OpenTown({{0, true}, {250, false}}, 300);
    card->InfoPanel(&Pip(1));
    EXPECT_TRUE(card->ActivateButton->interactable);
    EXPECT_EQ(ShownIcons(card->backpackIcons), 3);
    // Step 1 just asks. Nothing is paid until Yes answers the modal.
    card->UnlockCharacter_Step1(&Pip(1));
    EXPECT_EQ(Question(), "Want to unlock for?250");
    Yes();
    EXPECT_TRUE(Pip(1).isUnlocked);
    EXPECT_EQ(SaveStore::Load<int>(CharacterTown::UnlockKey(1)), 1);
    // 300 flowers less the price of 250.
    EXPECT_EQ(SaveLoad::SoftCurrency, 50);
    EXPECT_EQ(Clip(1), FlightAnimations::FlightAnimation::wait);
    EXPECT_FALSE(Pip(1).CostText->Object().ActiveSelf());
    EXPECT_EQ(row->activeCharacter.Get(), &Pip(1));
    EXPECT_EQ(PersistantData::selectedPipID, 1);
    // Asked again for the pip it owns: nothing more is paid.
    card->UnlockCharacter_Step1(&Pip(1));
    card->UnlockCharacter_Step3();
    EXPECT_EQ(SaveLoad::SoftCurrency, 50);
}

TEST_F(LineUpTownTest, ShortFlowersUnlockNothingAndAreToldWithAClosingMessage) {
    OpenTown({{0, true}, {250, false}}, 100);
    card->InfoPanel(&Pip(1));
    // 100 flowers do not cover 250, so the button is off; step 1 is called directly to reach the
    // refusal message.
    EXPECT_FALSE(card->ActivateButton->interactable);
    card->UnlockCharacter_Step1(&Pip(1));
    EXPECT_EQ(Question(), "Not enough energy to unlock \n Costs 250");
    // The same modal serves as a plain message here: its yes button is renamed and its no button
    // hidden.
    EXPECT_EQ(modal->confirmButtonTitle->text, "Close");
    EXPECT_FALSE(modal->declineButton->Object().ActiveSelf());
    EXPECT_FALSE(Pip(1).isUnlocked);

    // The flowers go between the question and the answer: the purchase fails and unlocks nothing.
    SaveStore::Save(SaveLoad::Key("SoftCurrency"), 300);
    // Opens a fresh town with enough flowers, so step 1 asks the real question this time.
    OpenTown({{0, true}, {250, false}}, 300);
    card->UnlockCharacter_Step1(&Pip(1));
    // Leaves 300 - 200 = 100, below the 250 already quoted, so the payment has to be checked again
    // at the answer.
    FindAnyOfType<Currency>()->PaySoftCurrency(200);
    Yes();
    EXPECT_FALSE(Pip(1).isUnlocked);
    // The key must be absent altogether: any stored value, even 0, might count as unlocked at the
    // next start.
    EXPECT_FALSE(SaveStore::Exists(CharacterTown::UnlockKey(1)));
    EXPECT_EQ(SaveLoad::SoftCurrency, 100);
    // Gives the modal time to pass from the answered question to the refusal that follows it.
    Frames(40);
    EXPECT_EQ(Question(), "Not enough energy to unlock \n Costs 250");
}

}  // namespace
