/*
 * Keeps one reward and passes it to the reward panel when tapped.
 */
#include "hub/gifts/GiftBox.h"

#include "ui/cards/UI_RewardPanel.h"
#include "ui/core/UI_Manager.h"

void GiftBox::DisableGiftBox() {
    _holds = false;
    if (graphic) graphic->SetActive(false);
}

void GiftBox::EnableGiftBox() {
    // Leaves `_holds` alone: showing a box that was never filled does not make a tap give
    // anything.
    if (graphic) graphic->SetActive(true);
}

void GiftBox::SetupReward(const RewardSet& reward) {
    unlockableReward = reward;
    _holds = true;
    EnableGiftBox();
}

void GiftBox::UnlockRewards() {
    if (!_holds) return;
    if (UI_Manager* ui = UI_Manager::Instance())
        if (UI_RewardPanel* panel = ui->ui_RewardPanel.Get()) panel->UnlockRewards(unlockableReward);
    if (graphic) graphic->SetActive(false);
}
