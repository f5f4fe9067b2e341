#include "flight/fx/FX_Manager.h"

#include "core/game/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {
// Far below every level, where preloaded copies play unseen.
const Vec3 kOutOfSight{0, -2000, 0};
}  // namespace

void FX_Manager::Describe(Type<FX_Manager>& type) {
    type.Base<EffectPool>();
    type.FIELD(FX_Hitwall).FIELD(FX_LoseCoins).FIELD(FX_Speedlines).FIELD(FX_BreakingGlass);
    type.FIELD(FX_BreakingWater);
    type.ACTION(FX_Placement).ACTION(FX_PreLoad).ACTION(FX_Collect);
}

FX_Manager* FX_Manager::Current() {
    // A scene without a run controller (a look at effects on their own) uses whichever pool it has.
    if (GameManager* run = GameManager::gameManager.Get()) return run->fx_Manager.Get();
    return FindAnyOfType<FX_Manager>();
}

void FX_Manager::OnStart() {
    FX_PreLoad(4, kPickup);
    FX_PreLoad(1, kToPaper);
    FX_PreLoad(1, kHitWall);
}

Ref<SceneObject> FX_Manager::FX_Placement(std::string Tag, Vec3 pos) {
    SceneObject* copy = Take(Tag, &pos, true);
    if (!copy) Log::Info("Cant find FX with tag: {}", Tag);
    return copy;
}

void FX_Manager::FX_PreLoad(int number, std::string tag) {
    for (int i = 0; i < number; ++i) FX_Placement(tag, kOutOfSight);
}

void FX_Manager::FX_Collect(Vec3 pos, std::string _amount) {
    if (SceneObject* copy = FX_Placement(kPickup, pos).Get()) copy->SendMessage("SetAmount", _amount);
}
