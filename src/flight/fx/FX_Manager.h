#pragma once
// The level's pool of short effects (pickup sparkle, pottery, a quest item turning to paper), reached
// through the run controller, and a few single bursts that callers emit from directly.
#include "flight/fx/EffectPool.h"

class FX_Manager : public EffectPool {
public:
    static void Describe(Type<FX_Manager>& type);

    /// The run's effect pool; null when no level runs.
    static FX_Manager* Current();

    /// Plays an effect of `Tag` at the world position `pos` and returns the playing copy; null (and a
    /// log line) when the tag has neither an idle copy nor a template.
    Ref<SceneObject> FX_Placement(std::string Tag, Vec3 pos);
    /// Makes `number` copies ahead of play: each plays once out of sight, then waits in storage.
    void FX_PreLoad(int number, std::string tag);
    /// The pickup sparkle at `pos`, told the amount it shows (a copy without a receiver ignores it).
    void FX_Collect(Vec3 pos, std::string _amount);

    static constexpr const char* kPickup = "FX_Pickup";
    static constexpr const char* kToPaper = "FX_ToPaper_Blue";
    static constexpr const char* kHitWall = "FX_HitWall";
    static constexpr const char* kPotteryBreak = "FX_PotteryBreak";

    Ref<ParticleSystem> FX_Hitwall;  // moved to a hard hit's contact point and emitted from there
    Ref<ParticleSystem> FX_LoseCoins;
    Ref<ParticleSystem> FX_Speedlines;
    Ref<ParticleSystem> FX_BreakingGlass;
    Ref<ParticleSystem> FX_BreakingWater;

private:
    void OnStart() override;
};
