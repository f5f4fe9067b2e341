#include "hub/towns/reward/CharacterReward.h"

#include <cmath>
#include <string>

#include "core/save/SaveLoad.h"
#include "hub/wallet/Currency.h"
#include "platform/Clock.h"
#include "platform/ParticleSystem.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_Manager.h"

namespace {
std::string KeyOf(int id) { return SaveLoad::GetPath() + "?tag=characterReward_" + std::to_string(id); }
}  // namespace

void CharacterReward::Describe(Type<CharacterReward>& type) {
    type.FIELD(_HoursBetweenRewards)
        .FIELD(_Reward)
        .FIELD(_ID)
        .FIELD(_savedTimeMoment)
        .FIELD(_currentTimeMoment);
    type.FIELD(_claimed).FIELD(_readyToClaim).FIELD(_elapsedTime).FIELD(_rewardIcon).FIELD(_rewardFX);
    type.FIELD(claims);
    type.ACTION(LoadCharacterRewardState).ACTION(CalculateElapsedTime).ACTION(SetRewardIcon).ACTION(Clicked);
    type.ACTION(ClaimReward).ACTION(SetupTargetTime).ACTION(SaveCharacterRewardState);
    type.ACTION(GetPercentageComplete).ACTION(SecondsLeft);
}

void CharacterReward::LoadCharacterRewardState(int _id) {
    _ID = _id;
    _savedTimeMoment = DeviceClock::LocalTicks();
    // Without a stored moment the first reward is due at once.
    _savedTimeMoment = SaveStore::LoadOr(KeyOf(_ID), _savedTimeMoment);
    CalculateElapsedTime();
    if (!_running) {
        _keepUpdated = StartRoutine(KeepUpdated());
        _running = true;
    }
}

void CharacterReward::CalculateElapsedTime() {
    _currentTimeMoment = DeviceClock::LocalTicks();
    _elapsedTime = _savedTimeMoment - _currentTimeMoment;
    _readyToClaim = _elapsedTime <= 0;
    SetRewardIcon(_readyToClaim);
}

double CharacterReward::SecondsLeft() const {
    return static_cast<double>(_savedTimeMoment - DeviceClock::LocalTicks()) / 10'000'000.0;
}

ResumableRoutine CharacterReward::KeepUpdated() {
    for (;;) {
        co_await Seconds(1);
        // While a reward is due nothing changes, so the icon's hop is not restarted.
        if (_savedTimeMoment < DeviceClock::LocalTicks() && !_readyToClaim) CalculateElapsedTime();
    }
}

void CharacterReward::SetRewardIcon(bool _on) {
    SpriteRenderer* icon = _rewardIcon.Get();
    if (!icon) return;
    SceneObject& o = icon->Object();
    if (_on) {
        if (!o.ActiveSelf() || !Tweens::HasTweens(o)) {
            Tweens::Kill(o, true);
            Tween(o).LocalJump(o.LocalPosition(), 2, 2, 1).Loop(Loop::Yoyo);
        }
        o.SetActive(true);
    } else {
        Tweens::Kill(o, true);
        o.SetActive(false);
    }
}

void CharacterReward::Clicked() {
    CalculateElapsedTime();
    if (!_readyToClaim) return;
    ClaimReward();
    SetupTargetTime();
}

void CharacterReward::ClaimReward() {
    if (ParticleSystem* fx = _rewardFX.Get()) fx->Emit(15);
    SetRewardIcon(false);
    // The claim ends the due state, so that the check routine shows the icon again when the next
    // reward falls due.
    _readyToClaim = false;
    // The town may stand without the main scene's UI; its own wallet display then takes the flowers.
    Currency* wallet = nullptr;
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true)) wallet = ui->ui_currency.Get();
    if (!wallet) wallet = FindAnyOfType<Currency>(true);
    if (wallet) wallet->AddSoftCurrency(_Reward);
    SaveLoad::SaveAddedSoftCurrency(_Reward);
    ++claims;
}

void CharacterReward::SetupTargetTime() {
    _savedTimeMoment =
        DeviceClock::LocalTicks() + static_cast<int64_t>(std::llround(_HoursBetweenRewards * TicksPerHour));
    SaveCharacterRewardState();
}

void CharacterReward::SaveCharacterRewardState() { SaveStore::Save(KeyOf(_ID), _savedTimeMoment); }

float CharacterReward::GetPercentageComplete() {
    CalculateElapsedTime();
    // The exact period, so that waits of part of an hour (or under one) measure right.
    double period = static_cast<double>(_HoursBetweenRewards) * static_cast<double>(TicksPerHour);
    if (period <= 0) return 1;
    return static_cast<float>(1.0 - static_cast<double>(_elapsedTime) / period);
}
