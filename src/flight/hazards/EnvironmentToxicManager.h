#pragma once
// A level's switch of its toxic environment: its bubbles and lightning on or off together, and a set
// of reward flowers shown or hidden. Both switches are for the level's scene events. It starts off.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collectable;
class GP_ToxicBubble;

class EnvironmentToxicManager : public SceneComponent {
public:
    static void Describe(Type<EnvironmentToxicManager>& type);

    void SetToxicEnvironment(bool _on);
    void SetReward(bool _on);

    Ref<SceneObject> BubblesOwner, LightningOwner, RewardOwner;
    std::vector<Ref<GP_ToxicBubble>> _bubbles;
    std::vector<Ref<SceneObject>> _lightning;  // the owner first, then everything below it
    std::vector<Ref<Collectable>> _rewards;

private:
    void OnCreate() override;
    void OnStart() override { SetReward(false); }
};
