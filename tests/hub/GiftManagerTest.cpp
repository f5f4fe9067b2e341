// Gifts: which scores unlock which gifts, the claim list and the box, the counts the screens show, and
// the one import of the older unlock lists.
#include "core/save/SaveLoad.h"
#include "hub/HubFixture.h"
#include "hub/gifts/GiftBox.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/parts/PipParts.h"
#include "platform/SaveStore.h"
#include "ui/map/UI_LevelMap.h"

namespace {

using Moment = RewardSet::RewardMoment;
using Kind = RewardSet::RewardType;

// The tests build a gift list by hand, load or omit a saved status list, and drive the manager
// through level ends, hub entries and claims. A gift's index in the manager's list is also its id
// and its place in the status list. Unlocking at a level end changes the statuses in memory only,
// while a claim saves them; entering the hub means LoadRewardData followed by LoadUnlockedRewards.
class GiftManagerTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The icon is the link between a clothing gift and its part set: a gift with icon 2 stands
        // for the set with ID 102.
        for (int i = 0; i < 8; ++i) icons[i].name = "icon" + std::to_string(i);
        // One part set per clothing icon, with ID 100 + its number.
        for (int i = 0; i < 8; ++i) {
            Lumo::skins::Set set;
            set.ID = 100 + i;
            set.sprite = &icons[i];
            (i < 4 ? parts.TypeSet_Head : parts.TypeSet_Body).push_back(set);
        }
        Write("data/gifts/status.yaml", "type: StatusList\n");
        manager = OpenWith<GiftManager>(R"(objects:
  - name: Gifts
    GiftManager: {giftStats: gifts/status}
    children:
      - name: Box
        GiftBox: {graphic: Graphic}
        children: [{name: Graphic}]
)",
                                        "Gifts");
        list = manager->giftStats;
        // The list needs the parts to find the set behind a gift's icon, so they are joined before
        // a test loads any reward data.
        list->parts = &parts;
        manager->giftBox = manager->Object().Find("Box")->GetComponent<GiftBox>();
    }
    // Adding a gift changes only the manager's list. LoadRewardData has to follow, so that the
    // status list gets an entry for it.
    void AddGift(int level, Moment moment, Kind kind = Kind::clothing, int icon = 0) {
        RewardSet g;
        g.level = level;
        g.rewardMoment = moment;
        g.rewardType = kind;
        g.sprite = kind == Kind::clothing ? &icons[icon] : nullptr;
        manager->gifts.push_back(g);
    }
    // One number per gift: 0 is locked, 1 waits to be claimed, 2 is claimed and so unlocked, 3 is
    // owned.
    std::vector<int> Status() const { return list->_status; }

    // The parts and gifts point into this array, so it must stay in place for the whole test.
    Sprite icons[8];
    PipParts parts;
    StatusList* list = nullptr;
    GiftManager* manager = nullptr;
};

TEST_F(GiftManagerTest, AScoreUnlocksTheStarGiftsItReachesAndNeverTheExtra) {
    struct Row {
        int score;
        std::vector<int> status;
    };
    const Row rows[] = {
        {0, {0, 0, 0, 0, 0}},
        {1, {1, 0, 0, 0, 0}},
        {2, {1, 1, 0, 0, 0}},
        {3, {1, 1, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        manager->gifts.clear();
        AddGift(4, Moment::star1, Kind::clothing, 0);
        AddGift(4, Moment::star2, Kind::clothing, 1);
        AddGift(4, Moment::star3, Kind::clothing, 2);
        AddGift(4, Moment::extra, Kind::clothing, 3);
        AddGift(5, Moment::star1, Kind::clothing, 4);  // another level
        // Statuses never go down, so a row must start without a saved list or it would see unlocks
        // from the row before.
        SaveStore::Delete(SaveLoad::Key("RewardsUnlock"));
        manager->LoadRewardData();
        // A score of 2 reaches the first two stars, so gifts 0 and 1 open. Gift 4 asks for one
        // star only but belongs to level 5 and stays locked.
        manager->AddUnlocked(4, r.score);
        EXPECT_EQ(Status(), r.status) << "score " << r.score;
    }
    // This builds on the last row, where the three star gifts are open already, and adds just the
    // extra one.
    manager->AddUnlockedExtra(4);
    EXPECT_EQ(Status(), (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(GiftManagerTest, UnlockingNeverLowersAStatusAndMatchesGiftsByLevelNumber) {
    AddGift(2, Moment::star1, Kind::clothing, 0);
    AddGift(2, Moment::star1, Kind::clothing, 1);  // same level and moment: both come
    AddGift(2, Moment::star2, Kind::clothing, 2);
    AddGift(2, Moment::extra, Kind::clothing, 3);
    SaveLoad::SaveRewards({0, 0, 3, 2});
    manager->LoadRewardData();
    // The score reaches both star levels, yet only the entries at 0 rise to 1; the owned gift
    // stays at 3 and the claimed extra at 2.
    manager->AddUnlocked(2, 3);
    manager->AddUnlockedExtra(2);
    EXPECT_EQ(Status(), (std::vector<int>{1, 1, 3, 2}));
    EXPECT_EQ(SaveLoad::LoadRewards(), (std::vector<int>{0, 0, 3, 2})) << "a level end saves nothing";
}

TEST_F(GiftManagerTest, TheBoxOffersTheLastClaimableGiftUntilAllAreClaimed) {
    for (int i = 0; i < 8; ++i) AddGift(i, Moment::star1, Kind::clothing, i);
    SaveLoad::SaveRewards({0, 0, 1, 0, 0, 1, 0, 1});
    manager->LoadRewardData();
    manager->LoadUnlockedRewards();
    GiftBox& box = *manager->giftBox;
    // Gifts 2, 5 and 7 are claimable, and the box takes them from the end of the list.
    for (int expected : {7, 5, 2}) {
        ASSERT_TRUE(box.HoldsGift());
        EXPECT_TRUE(box.graphic->ActiveSelf());
        EXPECT_EQ(box.unlockableReward.id, expected);
        // The argument is the box's own reward, which the claim replaces with the next gift. The
        // saved entry is therefore looked up by `expected` and not by the box's id afterwards.
        manager->ClaimGift(&box.unlockableReward);
        EXPECT_EQ(SaveLoad::LoadRewards()[static_cast<size_t>(expected)], 2) << "claiming saves";
    }
    EXPECT_FALSE(box.HoldsGift());
    EXPECT_FALSE(box.graphic->ActiveSelf());
    manager->ClaimGift(nullptr);  // no gift: nothing
    EXPECT_EQ(manager->GetTotalUnclaimedGiftsCount(), 0);
}

TEST_F(GiftManagerTest, AGiftWhosePartSetIsAlreadyUnlockedCountsButIsNotOffered) {
    AddGift(0, Moment::star1, Kind::clothing, 0);
    AddGift(0, Moment::star2, Kind::clothing, 0);  // carries the same set: its status is the first gift's
    // The second gift is claimable by its own entry, but its set already reads as 2 through the
    // first gift. The claim list goes by the set and drops it, while the unclaimed count goes by
    // the entry and gives 1.
    SaveLoad::SaveRewards({2, 1});
    manager->LoadRewardData();
    manager->LoadUnlockedRewards();
    EXPECT_TRUE(manager->giftsToClaim.empty());
    EXPECT_EQ(manager->GetTotalUnclaimedGiftsCount(), 1);
    EXPECT_EQ(list->GetStatusOfID(100), 2);
    EXPECT_TRUE(parts.IsItemUnlocked(100));
    EXPECT_FALSE(parts.OwnItem(100));
}

TEST_F(GiftManagerTest, CountsByQuestType) {
    AddGift(3, Moment::star1);
    AddGift(3, Moment::star2);
    AddGift(3, Moment::extra);
    AddGift(6, Moment::star1);
    SaveLoad::SaveRewards({1, 0, 2, 1});
    manager->LoadRewardData();
    struct Row {
        QuestType type;
        int total, unlocked;
    };
    // Pickup counts the star gifts, TimeTrial the extra one and None both kinds; Photo has no
    // gifts. A status above 0 counts as unlocked, so the claimed extra is included.
    for (const Row& r : {Row{QuestType::Pickup, 2, 1}, Row{QuestType::TimeTrial, 1, 1},
                         Row{QuestType::None, 3, 2}, Row{QuestType::Photo, 0, 0}}) {
        EXPECT_EQ(manager->GetRewardCount(3, r.type), r.total) << EnumName(r.type);
        EXPECT_EQ(manager->GetUnlockedCount(3, r.type), r.unlocked) << EnumName(r.type);
    }
    // This total covers all levels and only status 1: the first gift of level 3 and the one of
    // level 6.
    EXPECT_EQ(manager->GetTotalUnclaimedGiftsCount(), 2);
}

TEST_F(GiftManagerTest, TheOlderUnlockListsAreImportedOnceAndNeverLower) {
    for (int i = 0; i < 3; ++i) AddGift(0, Moment::star1, Kind::clothing, i);
    SaveStore::Save(SaveLoad::Key("unlockedItems"), std::vector<int>{100, 102});
    SaveStore::Save(SaveLoad::Key("ownedItems"), std::vector<int>{102, 555});  // 555: no gift carries it
    manager->LoadRewardData();
    // Set 100 is only in the unlocked list and becomes 2, set 101 is in neither and stays 0, and
    // set 102 is in both, where owned wins with 3.
    EXPECT_EQ(Status(), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(SaveLoad::LoadRewards(), Status());

    SaveLoad::SaveRewards({0, 0, 0});
    manager->LoadRewardData();
    EXPECT_EQ(Status(), (std::vector<int>{0, 0, 0})) << "no second import in the same run";
}

TEST_F(GiftManagerTest, TheHubEntryRederivesGiftsFromTheSavedLevelRecords) {
    AddGift(0, Moment::star2, Kind::clothing, 0);
    AddGift(1, Moment::star1, Kind::clothing, 1);
    AddGift(1, Moment::extra, Kind::clothing, 2);
    // The map lives on the stack, so the manager's reference to it is reset before the test ends.
    UI_LevelMap map;  // only its records are read
    map.levelDataList.resize(2);
    map.levelDataList[0].Level = 0;
    map.levelDataList[0].Q_Pickup_Score = 1;  // short of the second star
    map.levelDataList[1].Level = 1;
    map.levelDataList[1].Q_Pickup_Score = 3;
    // 0 counts as a finished time trial and opens the extra gift, so a test for a score above 0
    // would miss it.
    map.levelDataList[1].Q_Time_Score = 0;  // a finished time trial
    manager->levelMap = &map;
    manager->LoadRewardData();
    manager->LoadUnlockedRewards();
    manager->levelMap.Reset();
    EXPECT_EQ(Status(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(manager->giftsToClaim.size(), 2u);
}

}  // namespace

namespace {

using Moment = RewardSet::RewardMoment;
using Kind = RewardSet::RewardType;

// The same fixture under a second suite name.
class GiftFaults : public GiftManagerTest {};

TEST_F(GiftFaults, ATimeTrialsGiftOutlivesTheNextHubEntryOnceItsScoreIsSaved) {
    struct Row {
        int savedTimeScore;
        int status;  // of the extra gift after the hub entry
    };
    // -1 stands for a time trial not finished; 0 and 2 are both finished ones.
    for (const Row& r : {Row{-1, 0}, Row{0, 1}, Row{2, 1}}) {
        manager->gifts.clear();
        AddGift(1, Moment::star1, Kind::clothing, 0);
        AddGift(1, Moment::extra, Kind::clothing, 1);
        SaveStore::Delete(SaveLoad::Key("RewardsUnlock"));
        UI_LevelMap map;
        map.levelDataList.resize(2);
        map.levelDataList[1].Level = 1;
        map.levelDataList[1].Q_Pickup_Score = 3;
        map.levelDataList[1].Q_Time_Score = r.savedTimeScore;
        manager->levelMap = &map;
        manager->LoadRewardData();
        manager->AddUnlockedExtra(1);    // the level end, in memory only
        // Reloading drops the unlock made in memory, so the extra gift can come back only through
        // the saved time score. With -1 it stays at 0.
        manager->LoadRewardData();       // the hub entry reloads the saved list ...
        manager->LoadUnlockedRewards();  // ... and derives again
        manager->levelMap.Reset();
        EXPECT_EQ(Status()[1], r.status) << "time score " << r.savedTimeScore;
        // The star gift is claimable in every row, so the box is never empty here. It offers the
        // last claimable gift, which is the extra one when that is open and gift 0 otherwise.
        EXPECT_EQ(manager->giftBox->HoldsGift() && manager->giftBox->unlockableReward.id == 1, r.status == 1);
    }
}

TEST_F(GiftFaults, APartSetThatNoGiftCarriesHasAStatusOfItsOwnAndChangesNoGift) {
    // Sets no gift carries: 200 worn from the start, 201 not, and 0, the id a pip gift's entry holds.
    Lumo::skins::Set worn, locked, zero;
    worn.ID = 200;
    worn.defaultUnlocked = true;
    locked.ID = 201;
    zero.ID = 0;
    zero.defaultUnlocked = true;
    parts.TypeSet_Leg = {worn, locked, zero};
    // This entry has status 1 and holds the id 0. A lookup of set 0 must not pick it up, which is
    // why the table below expects 3 for that set and not 1.
    AddGift(0, Moment::star1, Kind::character1);  // no sprite: its entry names no set
    AddGift(0, Moment::star2, Kind::clothing, 0);
    SaveLoad::SaveRewards({1, 2});
    manager->LoadRewardData();
    struct Row {
        int id;
        int status;
        bool unlocked, owned;
    };
    // Without a gift the status comes from the set itself: 3 when it is unlocked by default,
    // otherwise 0. Set 100 has a gift and takes that entry's 2, which is unlocked but not owned.
    for (const Row& r : {Row{200, 3, true, true}, Row{201, 0, false, false}, Row{0, 3, true, true},
                         Row{100, 2, true, false}}) {
        EXPECT_EQ(list->GetStatusOfID(r.id), r.status) << r.id;
        EXPECT_EQ(parts.IsItemUnlocked(r.id), r.unlocked) << r.id;
        EXPECT_EQ(parts.OwnItem(r.id), r.owned) << r.id;
    }
    // Neither call may write to the gift list for these ids; an entry changed by mistake would
    // show in the two comparisons below.
    for (int id : {200, 201, 0}) {
        parts.ClaimOwnedItem(id);
        parts.UnlockItem(id);
    }
    EXPECT_EQ(Status(), (std::vector<int>{1, 2}));
    EXPECT_EQ(SaveLoad::LoadRewards(), (std::vector<int>{1, 2}));
    EXPECT_EQ(list->GetStatusOfID(201), 0) << "buying a set no gift carries is not possible";
}

TEST_F(GiftFaults, SavedEntriesBeyondTheGiftListAreKeptAndIgnored) {
    AddGift(0, Moment::star1, Kind::clothing, 0);
    AddGift(0, Moment::star2, Kind::clothing, 1);
    SaveLoad::SaveRewards({1, 0, 1, 3, 1});  // three entries of gifts an update removed
    manager->LoadRewardData();
    manager->LoadUnlockedRewards();
    // Entries 2 and 4 also hold a 1, but no gift stands behind them, so only gift 0 is offered and
    // counted.
    EXPECT_EQ(manager->giftsToClaim.size(), 1u);
    EXPECT_EQ(manager->GetTotalUnclaimedGiftsCount(), 1);
    // The surplus entries name no set, so looking for id 0 must not find one of them.
    EXPECT_EQ(list->GetIndexOfID(0), -1);
    manager->CHEAT_GIFT();
    // The call raised gift 1 from 0 to 1 and left the three surplus entries alone.
    EXPECT_EQ(Status(), (std::vector<int>{1, 1, 1, 3, 1}));
    // Gift 1 is now the last claimable one and so the one in the box. The claim saves the full
    // list, surplus entries included.
    manager->ClaimGift(&manager->giftBox->unlockableReward);
    EXPECT_EQ(SaveLoad::LoadRewards(), (std::vector<int>{1, 2, 1, 3, 1}));
}

}  // namespace
