/*
 * Takes gifts from locked (status 0) through earned (1) to claimed (2), with the statuses kept in
 * `giftStats` under each gift's index. LoadRewardData has to run before LoadUnlockedRewards, since
 * a status can only be raised for an entry that is already in the list. LoadUnlockedRewards raises
 * statuses from the level records, collects the gifts that can be offered, and then sets up the
 * line-up and the gift box. ClaimGift closes the round: it marks the gift, refills the box and
 * saves.
 */
#include "hub/gifts/GiftManager.h"

#include "hub/gifts/GiftBox.h"
#include "hub/gifts/StatusList.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/PipParts.h"
#include "ui/cards/UI_RewardPanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/settings/UI_ButtonNewLabel.h"

void GiftManager::Describe(Type<GiftManager>& type) {
    // `giftStats` is required because loading, claiming and saving use it without a null check.
    type.FIELD(giftStats).Required().FIELD(giftBox).FIELD(levelMap).FIELD(lineUp).FIELD(gifts);
    type.FIELD(giftsToClaim).FIELD(_label);
    type.ACTION(LoadRewardData)
        .ACTION(LoadUnlockedRewards)
        .ACTION(AddUnlocked)
        .ACTION(AddUnlockedExtra)
        .ACTION(SaveRewards)
        .ACTION(GetRewardCount)
        .ACTION(GetUnlockedCount)
        .ACTION(GetTotalUnclaimedGiftsCount)
        .ACTION(CHEAT_Characters)
        .ACTION(CHEAT_GIFT);
}

// Reading a missing entry as locked lets the loops over `gifts` ask for any index, even when the
// status list is shorter.
int GiftManager::StatusOf(size_t index) const {
    if (!giftStats || index >= giftStats->_status.size()) return 0;
    return giftStats->_status[index];
}

void GiftManager::LoadRewardData() {
    // Must be set before LoadStatus, which reads the gift list through it to size the statuses and
    // to link them to part sets.
    giftStats->giftManager = this;
    giftStats->LoadStatus();
}

void GiftManager::LoadUnlockedRewards() {
    // The order matters: the records raise statuses, the claim list is built from those statuses,
    // and the box takes its gift from that list.
    DoubleCheckWithLevelStatus();
    LoadGiftsToClaim();
    SetupCharacters();
    SetupGiftBox();
}

void GiftManager::AddUnlocked(int level, int score) {
    for (size_t i = 0; i < gifts.size(); ++i) {
        const RewardSet& g = gifts[i];
        if (g.level != level || StatusOf(i) != 0) continue;
        // A score of 2 opens the star1 and star2 gifts but not star3. An extra gift gets -1, which
        // the test below turns away, so stars never open it.
        int needed = g.rewardMoment == RewardSet::RewardMoment::star1   ? 1
                     : g.rewardMoment == RewardSet::RewardMoment::star2 ? 2
                     : g.rewardMoment == RewardSet::RewardMoment::star3 ? 3
                                                                        : -1;
        if (needed > 0 && score >= needed) giftStats->SetState(static_cast<int>(i), 1);
    }
}

void GiftManager::AddUnlockedExtra(int level) {
    for (size_t i = 0; i < gifts.size(); ++i)
        if (gifts[i].level == level && gifts[i].rewardMoment == RewardSet::RewardMoment::extra &&
            StatusOf(i) == 0)
            giftStats->SetState(static_cast<int>(i), 1);
}

void GiftManager::DoubleCheckWithLevelStatus() {
    if (!levelMap) return;
    // Repeating this at each entry does no harm: both calls touch only gifts at status 0, so a
    // claimed gift is not offered again.
    for (const LevelData_Save& record : levelMap->levelDataList) {
        if (record.Q_Pickup_Score >= 1) AddUnlocked(record.Level, record.Q_Pickup_Score);
        // The level end unlocks the time-trial gifts in memory only, and the hub entry reloads the
        // saved list: a saved time-trial score (0 or more: any finished time trial) gives them back.
        if (record.Q_Time_Score >= 0) AddUnlockedExtra(record.Level);
    }
}

UI_CharacterSelectManager* GiftManager::LineUp() const {
    if (lineUp) return lineUp.Get();
    UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance();
    return ui ? ui->ui_characterSelectManager.Get() : nullptr;
}

bool GiftManager::CanBeOffered(const RewardSet& gift) const {
    // The reward panel decides what it can reveal; without one, the same rules stand here.
    UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance();
    if (UI_RewardPanel* panel = ui ? ui->ui_RewardPanel.Get() : nullptr) return panel->IsSetUnlockable(gift);
    if (gift.rewardType != RewardSet::RewardType::clothing) {
        // Places are positions in the line-up, where 0 is the pip that needs no gift.
        const int place = gift.rewardType == RewardSet::RewardType::character1 ? 1 : 2;
        if (UI_CharacterSelectManager* lineUp = LineUp()) return !lineUp->IsCharacterUnlocked(place);
        // Without a line-up the pip counts as unlocked exactly when its gift has been claimed.
        for (size_t i = 0; i < gifts.size(); ++i)
            if (gifts[i].rewardType == gift.rewardType && StatusOf(i) == 2) return false;
        return true;
    }
    PipParts* parts = giftStats->parts;
    const Lumo::skins::Set* set = parts ? parts->GetItemOnIcon(gift.sprite) : nullptr;
    // Status 0 or 1 means the set is still to be had; 2 and above takes it out of the offer. A
    // gift whose icon matches no part set is not offered either.
    return set && giftStats->GetStatusOfID(set->ID) <= 1;
}

void GiftManager::LoadGiftsToClaim() {
    giftsToClaim.clear();
    for (size_t i = 0; i < giftStats->_status.size() && i < gifts.size(); ++i) {
        // The id is written before the gift is copied into the claim list, so the copy carries the
        // index that ClaimGift later needs.
        gifts[i].id = static_cast<int>(i);
        if (giftStats->_status[i] == 1 && CanBeOffered(gifts[i])) giftsToClaim.push_back(gifts[i]);
    }
}

void GiftManager::SetupCharacters() {
    UI_CharacterSelectManager* lineUp = LineUp();
    if (!lineUp || !lineUp->IsActive()) return;
    lineUp->AddUnlockedCharacter(0);
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Only a claimed gift brings its pip into the line-up; one that is merely earned still
        // waits in the box.
        if (StatusOf(i) != 2) continue;
        if (gifts[i].rewardType == RewardSet::RewardType::character1) lineUp->AddUnlockedCharacter(1);
        if (gifts[i].rewardType == RewardSet::RewardType::character2) lineUp->AddUnlockedCharacter(2);
    }
    lineUp->SetupCharacters();
    lineUp->SelectFirstCharacter();
}

void GiftManager::SetupGiftBox() {
    if (!giftBox || !giftBox->IsActive()) return;
    // The box takes the end of the list, so the highest index is offered first: with gifts 3, 5
    // and 8 waiting it holds 8, and after that is claimed, 5.
    if (giftsToClaim.empty())
        giftBox->DisableGiftBox();
    else
        giftBox->SetupReward(giftsToClaim.back());
}

void GiftManager::ClaimGift(const RewardSet* set) {
    if (!set) return;
    // Copied up front so that nothing below depends on `set`, even if it points into the list or
    // the box that is about to change.
    int id = set->id;
    giftStats->SetState(id, 2);
    for (auto it = giftsToClaim.begin(); it != giftsToClaim.end(); ++it)
        if (it->id == id) {
            // Erasing invalidates the iterator, so the loop has to end here; an id occurs only
            // once in the list.
            giftsToClaim.erase(it);
            break;
        }
    SetupGiftBox();
    // Something new to wear: the wardrobe button's badge blinks again until it is pressed.
    if (UI_ButtonNewLabel* label = _label.Get()) label->ResetLabel();
    // Writes the whole status list, so gifts earned only in memory until now are stored along with
    // the claimed one.
    SaveRewards();
}

void GiftManager::SaveRewards() { giftStats->SaveStatus(); }

bool GiftManager::Counts(const RewardSet& gift, int level, QuestType type) const {
    if (gift.level != level) return false;
    bool extra = gift.rewardMoment == RewardSet::RewardMoment::extra;
    switch (type) {
        case QuestType::Pickup:
            return !extra;
        case QuestType::TimeTrial:
            return extra;
        case QuestType::None:
            return true;
        default:
            return false;
    }
}

int GiftManager::GetRewardCount(int level, QuestType type) const {
    int n = 0;
    for (const RewardSet& g : gifts) n += Counts(g, level, type) ? 1 : 0;
    return n;
}

int GiftManager::GetUnlockedCount(int level, QuestType type) const {
    int n = 0;
    for (size_t i = 0; i < gifts.size(); ++i) n += Counts(gifts[i], level, type) && StatusOf(i) > 0 ? 1 : 0;
    return n;
}

int GiftManager::GetTotalUnclaimedGiftsCount() const {
    int n = 0;
    for (size_t i = 0; i < gifts.size(); ++i) n += StatusOf(i) == 1 ? 1 : 0;
    return n;
}

void GiftManager::CHEAT_Characters() {
    // Writes the status directly, because SetState only raises and could not bring a claimed pip
    // gift back to 1.
    for (size_t i = 0; i < gifts.size() && i < giftStats->_status.size(); ++i)
        if (gifts[i].rewardType != RewardSet::RewardType::clothing) giftStats->_status[i] = 1;
    SaveRewards();
    SetupCharacters();
}

void GiftManager::CHEAT_GIFT() {
    for (size_t i = 0; i < giftStats->_status.size() && i < gifts.size(); ++i)
        if (giftStats->_status[i] == 0) {
            giftStats->_status[i] = 1;
            break;
        }
    // The claim list must be rebuilt before the box, which reads its last entry.
    LoadGiftsToClaim();
    SetupGiftBox();
}
