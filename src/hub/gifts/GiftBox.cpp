#include "hub/gifts/GiftBox.h"

void GiftBox::DisableGiftBox() {
    _holds = false;
    if (graphic) graphic->SetActive(false);
}

void GiftBox::EnableGiftBox() {
    if (graphic) graphic->SetActive(true);
}

void GiftBox::SetupReward(const RewardSet& reward) {
    unlockableReward = reward;
    _holds = true;
    EnableGiftBox();
}

void GiftBox::UnlockRewards() {
    if (!_holds) return;
    // The reward panel reveals and claims the gift here (UI_RewardPanel::UnlockRewards) once it exists.
    if (graphic) graphic->SetActive(false);
}
