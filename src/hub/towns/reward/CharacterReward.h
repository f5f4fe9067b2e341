#pragma once
// Flowers from a pip every few hours: while a reward is due its icon hops; a tap pays it, bursts and
// starts the next wait. The due moment is saved per reward id, so the wait runs on while the app is
// closed. The scene calls LoadCharacterRewardState with the id and binds Clicked to a tap.
#include <cstdint>

#include "platform/SceneComponent.h"

class ParticleSystem;
class SpriteRenderer;

class CharacterReward : public SceneComponent {
public:
    static void Describe(Type<CharacterReward>& type);

    static constexpr int64_t TicksPerHour = 36'000'000'000;  // of 100 ns

    void LoadCharacterRewardState(int _id);
    void CalculateElapsedTime();
    ResumableRoutine KeepUpdated();
    void SetRewardIcon(bool _on);
    /// Pays when a reward is due; nothing otherwise.
    void Clicked();
    void ClaimReward();
    void SetupTargetTime();
    void SaveCharacterRewardState();
    /// 0 right after a claim, 1 when due, above 1 when overdue; not clamped.
    float GetPercentageComplete();
    /// Seconds until the next reward; 0 or less while one is due.
    double SecondsLeft() const;

    float _HoursBetweenRewards = 8;
    int _Reward = 10;  // flowers per claim
    int _ID = 0;
    int64_t _savedTimeMoment = 0;    // the next due moment, in local date-time ticks
    int64_t _currentTimeMoment = 0;  // now, at the last check
    bool _claimed = false;
    bool _readyToClaim = false;
    int64_t _elapsedTime = 0;  // ticks left until due; negative once overdue
    Ref<SpriteRenderer> _rewardIcon;
    Ref<ParticleSystem> _rewardFX;
    int claims = 0;  // paid since the scene loaded, for the driver

private:
    RoutineHandle _keepUpdated;
    bool _running = false;
};
