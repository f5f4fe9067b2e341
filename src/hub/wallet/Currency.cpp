/*
 * Moves flowers between the amount on display and the saved amount in SaveLoad. Creation loads the
 * save and Init copies it to the display; collecting then raises the display alone. A payment is
 * checked against the display and banks what is left of it, so it also saves the flowers collected
 * so far. Hard currency has no displayed copy here and is saved as soon as it is added.
 */
#include "hub/wallet/Currency.h"

#include <algorithm>
#include <string>

#include "core/audio/SFXAudioManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "platform/CanvasText.h"
#include "platform/Scene.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"

void Currency::Describe(Type<Currency>& type) {
    type.FIELD(softCurrency_display).FIELD(_tempSoftCurrency).FIELD(corepanel).FIELD(_oldStarsState);
    type.ACTION(Init)
        .ACTION(UpdateText)
        .ACTION(AddSoftCurrency)
        .ACTION(PaySoftCurrency)
        .ACTION(SubstractSoftCurrency)
        .ACTION(CanPaySoftcurrency)
        .ACTION(CanPayHardcurrency)
        .ACTION(AddHardCurrency)
        .ACTION(Softcurreny_Amount)
        .ACTION(Hardcurreny_Amount)
        .ACTION(OpenStars)
        .ACTION(CloseStars)
        .ACTION(CloseBuyCurrency);
}

void Currency::OnCreate() {
    SaveLoad::LoadCurrency();
    corepanel = GetComponent<UI_CorePanel>();
}

void Currency::Init() {
    _tempSoftCurrency = SaveLoad::SoftCurrency;
    UpdateText();
    CallLater("UpdateText", 1);
    if (corepanel) corepanel->Hide(true, false);
}

void Currency::UpdateText() {
    if (softCurrency_display) softCurrency_display->SetText(std::to_string(_tempSoftCurrency));
}

void Currency::AddSoftCurrency(int amount) {
    _tempSoftCurrency += amount;
    if (softCurrency_display) {
        // Killed and completed first, so two flowers in one frame give one shake from the rest scale.
        Tweens::Kill(softCurrency_display->Object(), true);
        Tween(softCurrency_display->Object()).ShakeScale(0.25f, 0.5f, 2, 90, true);
    }
    UpdateText();
}

bool Currency::PaySoftCurrency(int amount) {
    if (_tempSoftCurrency < amount) return false;
    // This changes the amounts but not the label, hence the UpdateText after it.
    SubstractSoftCurrency(amount);
    UpdateText();
    // The till rings for a purchase, not for a free one.
    if (SFXAudioManager* sfx = SFXAudioManager::Instance(); sfx && amount > 0)
        sfx->Play_SFX(SFXenums::BuyCurrency);
    return true;
}

// With 50 saved and 70 shown, paying 30 saves 40 and shows 40, so the 20 unbanked flowers are
// counted in. It makes no check of its own: a direct call with more than the display holds ends at
// 0.
void Currency::SubstractSoftCurrency(int amount) {
    SaveLoad::SoftCurrency = std::max(0, _tempSoftCurrency - amount);
    SaveLoad::SaveCurrency();
    _tempSoftCurrency = SaveLoad::SoftCurrency;
}

bool Currency::CanPaySoftcurrency(int amount, bool) const { return _tempSoftCurrency >= amount; }

bool Currency::CanPayHardcurrency(int amount) const { return SaveLoad::HardCurrency >= amount; }

void Currency::AddHardCurrency(int amount) {
    SaveLoad::HardCurrency += amount;
    UpdateText();
    SaveLoad::SaveCurrency();
}

int Currency::Softcurreny_Amount() const { return SaveLoad::SoftCurrency; }

int Currency::Hardcurreny_Amount() const { return SaveLoad::HardCurrency; }

Currency* Currency::Find() {
    // Globals without a wallet falls through to the UI manager, and that in turn to a search of
    // the scene.
    if (Globals* globals = Globals::GameGlobals.Get())
        if (globals->softCurrency) return globals->softCurrency.Get();
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true))
        if (ui->ui_currency) return ui->ui_currency.Get();
    return FindAnyOfType<Currency>(true);
}
