#pragma once
// The hub's gift box: holds the last gift waiting to be claimed and shows its graphic while it does.
#include <optional>

#include "hub/gifts/RewardSet.h"
#include "platform/SceneComponent.h"

class GiftBox : public SceneComponent {
public:
    static void Describe(Type<GiftBox>& type) {
        type.FIELD(unlockableReward)
            .FIELD(graphic)
            .ACTION(DisableGiftBox)
            .ACTION(EnableGiftBox)
            .ACTION(UnlockRewards);
    }

    RewardSet unlockableReward;
    Ref<SceneObject> graphic;

    void DisableGiftBox();
    void EnableGiftBox();
    void SetupReward(const RewardSet& reward);
    /// The box's tap: hands the gift to the reward panel and hides the box; nothing when empty.
    void UnlockRewards();
    bool HoldsGift() const { return _holds; }

private:
    void OnCreate() override { DisableGiftBox(); }
    bool _holds = false;
};
