#pragma once
// The energy bar that travels with the flown pip: a bar on each side of it, of which the one behind
// the pip shows. Each bar's sprite carries an alpha ramp along its length, so the "_Cutoff" set here
// hides the spent part from the top down. Also the danger mark over the pip and the sticky tape's bar.
#include "platform/SceneComponent.h"

class SpriteRenderer;
struct Sprite;

class UI_InGame : public SceneComponent {
public:
    static void Describe(Type<UI_InGame>& type);

    /// Shows or hides the bar; nothing when it is already so. Showing puts it on the side that
    /// `_leftActive` names.
    void ShowEnergyBar(bool _show);
    /// Moves the bar to the other side of the pip and fills it again; only while the bar is in use.
    /// `_hide` has no effect.
    void FlipEnergyBar(bool _left, bool _hide);
    /// Only while the bar is in use: `_value` of `_max` seconds of energy.
    void AdjustEnergyBar(float _value, float _max);
    void SetDangerExclamation(bool _on);

    /// The cut-off that shows `value` of `max`: never quite 0 or 1, so neither end flickers.
    static float CutFor(float value, float max);

    // The backpack display; laid out in the pip template, no code reads these.
    Ref<SceneObject> ui_Backpack;
    Sprite* Full = nullptr;
    Sprite* Empty = nullptr;
    Ref<SpriteRenderer> IconSlot;

    Ref<SpriteRenderer> _energyBar_left;
    Ref<SpriteRenderer> _energyBaredge_left;  // optional
    Ref<SpriteRenderer> _energyBar_right;
    Ref<SpriteRenderer> _energyBaredge_right;  // optional
    bool useEnergyBar = true;
    Ref<SpriteRenderer> _dangerExclamation;
    /// Switched off at start; the sticky tape switches it on when it first needs it.
    Ref<SpriteRenderer> _gameplayBar;
    float _startScale = 0.75f;
    float lastValue = 0;
    float lastMax = 0;
    /// The pip faces left, so the right-hand bar (behind it) shows.
    bool _leftActive = true;

private:
    void OnStart() override;
    void ShowSide();
};
