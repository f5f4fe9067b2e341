/*
 * Shows the pip's energy on one of two mirrored bars and switches a few other sprites on and off.
 * useEnergyBar gates the bar: while it is off, flips and new values are ignored. The last value
 * and maximum are remembered, so that a flip can apply them again to the side it brings up.
 */
#include "ui/level/UI_InGame.h"

#include <algorithm>

#include "platform/SpriteRenderer.h"

namespace {
void Switch(const Ref<SpriteRenderer>& renderer, bool on) {
    if (renderer) renderer->Object().SetActive(on);
}
}  // namespace

void UI_InGame::Describe(Type<UI_InGame>& type) {
    type.FIELD(ui_Backpack).FIELD(Full).FIELD(Empty).FIELD(IconSlot);
    type.FIELD(_energyBar_left).Required().FIELD(_energyBaredge_left);
    type.FIELD(_energyBar_right).Required().FIELD(_energyBaredge_right);
    type.FIELD(useEnergyBar).FIELD(_dangerExclamation).FIELD(_gameplayBar).FIELD(_startScale);
    type.FIELD(lastValue).FIELD(lastMax).FIELD(_leftActive);
    type.ACTION(ShowEnergyBar).ACTION(FlipEnergyBar).ACTION(AdjustEnergyBar).ACTION(SetDangerExclamation);
}

void UI_InGame::OnStart() {
    SetDangerExclamation(false);
    Switch(_gameplayBar, false);
    ShowEnergyBar(false);
}

// The cut runs against the fill: 30 of 40 gives 0.25, a full bar 0.005 and an empty one 0.995. The
// clamp keeps it off the exact ends and also absorbs values below 0 or above the maximum.
float UI_InGame::CutFor(float value, float max) {
    // A pip without energy (max 0) shows an empty bar rather than a division by zero.
    float share = max > 0 ? value / max : 0;
    return std::clamp(1 - share, 0.005f, 0.995f);
}

void UI_InGame::ShowEnergyBar(bool _show) {
    if (_show == useEnergyBar) return;
    // Set before the flip, which does nothing while the flag is off. When hiding, the flip is
    // therefore skipped and the side is kept.
    useEnergyBar = _show;
    FlipEnergyBar(true, false);
    if (_show) {
        // Needed even after the flip, which returns early if the left was already active and would
        // then show nothing.
        ShowSide();
    } else {
        Switch(_energyBar_left, false);
        Switch(_energyBaredge_left, false);
        Switch(_energyBar_right, false);
        Switch(_energyBaredge_right, false);
    }
}

void UI_InGame::FlipEnergyBar(bool _left, bool /*_hide*/) {
    if (!useEnergyBar || _left == _leftActive) return;
    _leftActive = _left;
    ShowSide();
    AdjustEnergyBar(lastValue, lastMax);
}

// The sides are crossed: with _leftActive set the right bar and its edge show, otherwise the left
// ones.
void UI_InGame::ShowSide() {
    Switch(_energyBar_right, _leftActive);
    Switch(_energyBaredge_right, _leftActive);
    Switch(_energyBar_left, !_leftActive);
    Switch(_energyBaredge_left, !_leftActive);
}

// A value that arrives while the bar is off is dropped, not stored for later.
void UI_InGame::AdjustEnergyBar(float _value, float _max) {
    if (!useEnergyBar) return;
    lastValue = _value;
    lastMax = _max;
    float cut = CutFor(_value, _max);
    // Both bars, the hidden one too, so a flip shows the right fill at once.
    if (_energyBar_left) _energyBar_left->SetMaterialFloat("_Cutoff", cut);
    if (_energyBar_right) _energyBar_right->SetMaterialFloat("_Cutoff", cut);
}

void UI_InGame::SetDangerExclamation(bool _on) { Switch(_dangerExclamation, _on); }
