#pragma once
// The gifts that levels' star scores earn: unlocked in memory at a level end, re-derived from the saved
// level records at every hub entry, offered one at a time in the hub's gift box and saved when claimed.
// Reached as Globals::giftManager.
#include <vector>

#include "core/data/QuestType.h"
#include "hub/gifts/RewardSet.h"
#include "platform/SceneComponent.h"

class GiftBox;
class StatusList;
class UI_CharacterSelectManager;
class UI_LevelMap;
class UI_ButtonNewLabel;

class GiftManager : public SceneComponent {
public:
    static void Describe(Type<GiftManager>& type);

    StatusList* giftStats = nullptr;
    Ref<GiftBox> giftBox;
    /// The level map whose saved records the hub entry re-derives the gifts from.
    Ref<UI_LevelMap> levelMap;
    /// The hub's line-up; when unset, the one UI_Manager names.
    Ref<UI_CharacterSelectManager> lineUp;
    /// Authored; the index is the gift's id.
    std::vector<RewardSet> gifts;
    std::vector<RewardSet> giftsToClaim;  // rebuilt at every hub entry
    /// The "new" badge on the wardrobe's button, shown again whenever a gift is claimed.
    Ref<UI_ButtonNewLabel> _label;

    /// Reloads the saved statuses; anything held only in memory is replaced.
    void LoadRewardData();
    /// Re-derives from the level records, lists the gifts to claim and fills the gift box.
    void LoadUnlockedRewards();
    /// The star gifts of `level` that `score` stars reach; in memory only.
    void AddUnlocked(int level, int score);
    /// The time-trial gifts of `level`; in memory only.
    void AddUnlockedExtra(int level);
    /// Marks a gift claimed, moves the box on to the next gift and saves; nothing for no gift.
    void ClaimGift(const RewardSet* set);
    void SaveRewards();

    /// Over the gifts of `level`: Pickup counts the star gifts, TimeTrial the extra ones, None all of
    /// them; any other type 0. The unlocked count is of those with a status above 0.
    int GetRewardCount(int level, QuestType type) const;
    int GetUnlockedCount(int level, QuestType type) const;
    /// Gifts at status 1, whether the box can offer them or not.
    int GetTotalUnclaimedGiftsCount() const;

    /// Development: every pip gift to status 1, saved (may lower a claimed one).
    void CHEAT_Characters();
    /// Development: the first locked gift to status 1, not saved.
    void CHEAT_GIFT();

    /// Status of gift `index`; 0 outside the list.
    int StatusOf(size_t index) const;

private:
    void DoubleCheckWithLevelStatus();
    void LoadGiftsToClaim();
    void SetupCharacters();
    void SetupGiftBox();
    UI_CharacterSelectManager* LineUp() const;
    /// Whether the box may offer a gift: a pip gift while that pip is still locked, a clothing gift
    /// while its part set is not yet unlocked.
    bool CanBeOffered(const RewardSet& gift) const;
    bool Counts(const RewardSet& gift, int level, QuestType type) const;
};
