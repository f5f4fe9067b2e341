// The wardrobe: choosing, buying and saving parts, and the pips' combinations kept apart.
#include "hub/parts/WardrobeFixture.h"
#include "platform/SaveStore.h"

namespace {
constexpr int kSprout = 24;  // hair, premium, 150 flowers, carried by the first gift
constexpr int kBeanie = 25;  // hair, never for sale
constexpr int kAntenna = 23;

std::string LayoutKey(int pip) { return SaveLoad::Key("CharacterLayout_" + std::to_string(pip)); }
int SavedHair(int pip) {
    using Layout = std::map<CoreType, int>;
    Layout saved = SaveStore::LoadDictionary<CoreType, int>(LayoutKey(pip));
    return saved.at(CoreType::Hair);
}
}  // namespace

TEST_F(WardrobeFixture, BuyingPaysOnlyForAnUnlockedSetNotOwnedYet) {
    struct Row {
        int flowers;
        int status;  // of the sprout's gift: 2 opened, 3 owned
        bool offered;
        int flowersAfter;
        const char* what;
    };
    const Row rows[] = {
        {400, 2, true, 250, "enough flowers"},
        {150, 2, true, 0, "exactly the price"},
        {100, 2, true, 100, "too few flowers: nothing changes"},
        {400, 3, false, 400, "already owned: never paid for"},
    };
    Select(1);
    for (const Row& r : rows) {
        gifts->_status[0] = r.status;
        Flowers(r.flowers);
        OpenWardrobe();
        Tile(kSprout).Pressed();
        EXPECT_EQ(BuyOffered(), r.offered) << r.what;
        panel->SetupBuyButton(kSprout);  // a press on a hidden button must change nothing either
        panel->BuyItemPressed();
        EXPECT_EQ(wallet->_tempSoftCurrency, r.flowersAfter) << r.what;
        EXPECT_EQ(SaveLoad::SoftCurrency, r.flowersAfter) << r.what;
        EXPECT_EQ(catalogue->OwnItem(kSprout), r.status == 3 || r.flowersAfter < r.flowers) << r.what;
        panel->ClosePanel();
        Frames(60);
    }
}

TEST_F(WardrobeFixture, ABoughtSetIsNeverOfferedNorPaidForAgain) {
    gifts->_status[0] = 2;
    Select(1);
    Flowers(400);
    OpenWardrobe();
    Tile(kSprout).Pressed();
    panel->BuyItemPressed();
    ASSERT_EQ(wallet->_tempSoftCurrency, 250);
    EXPECT_EQ(SaveLoad::LoadRewards()[0], 3);  // owned, and saved at once
    panel->ClosePanel();
    Frames(60);

    OpenWardrobe();  // reopening once offered the set held from before
    EXPECT_FALSE(BuyOffered());
    Tile(kSprout).Pressed();
    EXPECT_FALSE(BuyOffered());
    panel->BuyItemPressed();
    Tile(kSprout).BuySelected();
    EXPECT_EQ(wallet->_tempSoftCurrency, 250);
    EXPECT_EQ(SaveLoad::SoftCurrency, 250);
}

TEST_F(WardrobeFixture, AnUnownedChoiceComesOffAtTheNextCategoryAndIsNeverSaved) {
    Select(1);
    OpenWardrobe();
    Tile(kBeanie).Pressed();
    EXPECT_EQ(panel->skinCombiner->_choiceHairID, kBeanie);  // tried on at once
    EXPECT_FALSE(BuyOffered());
    elements->SelectCatagoryID(2);
    EXPECT_EQ(panel->skinCombiner->_choiceHairID, kAntenna);
    elements->SelectCatagoryID(1);
    Tile(kBeanie).Pressed();
    panel->ClosePanel();
    EXPECT_EQ(SavedHair(1), kAntenna);
}

TEST_F(WardrobeFixture, DressingOnePipNeverChangesAnother) {
    gifts->_status[0] = 3;
    Select(1);
    OpenWardrobe();
    Tile(kSprout).Pressed();
    panel->ClosePanel();
    // Pip 1 wears and keeps the sprout; pip 2 and its save are untouched.
    EXPECT_EQ(Shown(Loader(1), "headTop"), "hair-24");
    EXPECT_EQ(SavedHair(1), kSprout);
    EXPECT_EQ(Shown(Loader(2), "headTop"), "hair-23");
    EXPECT_FALSE(SaveStore::Exists(LayoutKey(2)));
    EXPECT_EQ(PersistantData::activeSkinCombo->at(CoreType::Hair), kSprout);

    // Selecting pip 2 empties and replaces the selection's combination; pip 1's own stays whole.
    Select(2);
    EXPECT_EQ(Loader(1).HeldSkinCombo().size(), 5u);
    EXPECT_EQ(Loader(1).HeldSkinCombo().at(CoreType::Hair), kSprout);
    Loader(1).SetupSkin();
    EXPECT_EQ(Shown(Loader(1), "headTop"), "hair-24");

    // Dressing pip 2 leaves pip 1 as it was.
    OpenWardrobe();
    elements->SelectCatagoryID(0);
    Tile(11).Pressed();
    Frames(1);
    panel->ClosePanel();
    EXPECT_EQ(Loader(1).HeldSkinCombo().at(CoreType::Hair), kSprout);
    EXPECT_EQ(SavedHair(1), kSprout);
}

TEST_F(WardrobeFixture, ASavedCombinationTakesTheDefaultForWhatItLacks) {
    SaveStore::Save(LayoutKey(2), std::map<CoreType, int>{{CoreType::Hair, kSprout}});
    Loader(2).LoadID(2);
    const auto& held = Loader(2).HeldSkinCombo();
    EXPECT_EQ(held.size(), 5u);
    EXPECT_EQ(held.at(CoreType::Hair), kSprout);
    EXPECT_EQ(held.at(CoreType::Head), 11);
    EXPECT_EQ(held.at(CoreType::Jetpack), 51);
    EXPECT_EQ(Shown(Loader(2), "headTop"), "hair-24");
    EXPECT_EQ(Shown(Loader(2), "head"), "head-11");

    // The selection's combination may lack entries too (an older save): the flown pip still dresses.
    PersistantData::activeSkinCombo = std::map<CoreType, int>{{CoreType::Head, 12}};
    PersistantData::selectedPipID = 1;
    Loader(1).LoadCharacterSkinFromPersistantData();
    EXPECT_EQ(Shown(Loader(1), "head"), "head-12");
    EXPECT_EQ(Shown(Loader(1), "headTop"), "hair-23");
}

TEST_F(WardrobeFixture, ClosingWithNoPipSelectedSavesNothing) {
    PersistantData::selectedPipID = -1;
    PersistantData::selectedPipListLoc = -1;
    OpenWardrobe();
    Tile(kAntenna).Pressed();
    panel->ClosePanel();
    EXPECT_FALSE(SaveStore::Exists(LayoutKey(-1)));
    EXPECT_FALSE(SaveStore::Exists(LayoutKey(0)));
}

TEST_F(WardrobeFixture, TheGridHoldsTheLongestKindOfClothingAndShowsOneTilePerSet) {
    Select(1);
    OpenWardrobe();
    ASSERT_EQ(elements->elementButtons.size(), 3u);  // three hairs; the heads do not count
    auto shown = [this] {
        int n = 0;
        for (auto& button : elements->elementButtons) n += button->Object().ActiveSelf() ? 1 : 0;
        return n;
    };
    const std::pair<int, int> tabs[] = {{0, 2}, {1, 3}, {2, 1}, {4, 1}};
    for (auto [tab, tiles] : tabs) {
        elements->SelectCatagoryID(tab);
        EXPECT_EQ(shown(), tiles) << "tab " << tab;
    }
}
