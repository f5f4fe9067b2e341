#pragma once
// The shared animator of dialogs and older panels: slides a panel in or out along a direction by a
// distance, pops buttons in and out by scale, and asks the main camera for its blur. Creating it makes
// every tween made afterwards follow real time, so that panels keep moving while the run is paused at
// a time scale of 0.01 (and all of the game's tweens run in real time from then on).
//
// A panel's place is its LayoutRect's position when it has one (canvas units), else its local
// position. Directions are compared exactly with up (0, 1), down (0, -1), right (1, 0), left (-1, 0);
// a negative amount reverses the side.
#include "platform/Curve.h"
#include "platform/Math.h"
#include "platform/SceneComponent.h"
#include "platform/animation/tween/Easing.h"

class SceneObject;

class UIAnimation : public SceneComponent {
public:
    static void Describe(Type<UIAnimation>& type);

    float OpenTime = 0.5f;  // seconds
    Curve openPanelCurve;   // kept for content; the ease below is what moves panels
    Ease openEasing = Ease::InOutBack;
    float Closetime = 0.4f;  // seconds
    Ease closeEasing = Ease::InBack;
    Curve closePanelCurve;

    float openTime() const { return OpenTime; }
    const Curve& OpenPanelCurve() const { return openPanelCurve; }
    float closeTime() const { return Closetime; }
    const Curve& ClosePanelCurve() const { return closePanelCurve; }

    /// Up from `_amount` below its place.
    void OpenUIPanel(SceneObject* panel, float _amount);
    void OpenUIPanel(SceneObject* panel, int _amount) { OpenUIPanel(panel, static_cast<float>(_amount)); }
    /// Up from 2000 below.
    void OpenUIPanel(SceneObject* panel, bool blurOn);
    void OpenUIPanel(SceneObject* panel, bool blurOn, Vec2 direction);
    /// Moves the panel to its place from `amount` against `direction` (up comes from below). Nothing
    /// moves when the panel is active with its y already 0; the blur is asked for all the same unless
    /// the panel was already there.
    void OpenPanel(SceneObject* panel, Vec2 direction, float amount, bool blurOn);
    /// At its place and active at once.
    void QuickOpen(SceneObject* panel, bool flag);
    /// Sends "EnableBlur" or "DisableBlur" to the main camera; nothing needs to receive them.
    void Blur(bool on);

    /// Down by `amount`.
    void CloseUIPanel(SceneObject* panel, float amount);
    void CloseUIPanel(SceneObject* panel, int amount) { CloseUIPanel(panel, static_cast<float>(amount)); }
    void CloseUIPanel(SceneObject* panel, Vec2 direction, float amount);
    void CloseUIPanel(SceneObject* panel, Vec2 direction, bool BlurOff, float amount);
    void CloseUIPanel(SceneObject* panel, Vec2 direction, bool BlurOff, bool DisablePanel, float amount);
    void QuickClose(SceneObject* panel, bool BlurOff);
    /// Moves an active panel `amount` along `direction`, then DisablePanel.
    void ClosePanel(SceneObject* panel, Vec2 direction, bool blurOff, bool disablePanel, float amount);
    void DisablePanel(SceneObject* panel, bool blurOff, bool disablePanel);

    /// Activates and scales the object to 1 in 0.5 s (OutBack), finishing earlier scale tweens first.
    void OpenButton(SceneObject* panel);
    /// Scales the object to 0 in 0.5 s; it stays active.
    void CloseButton(SceneObject* panel);
    void SetCloseState(SceneObject* panel);

    /// The panel's place as this animator moves it.
    static Vec2 LocalPlace(const SceneObject& panel);
    static void SetLocalPlace(SceneObject& panel, Vec2 place);
    /// Stops the panel's moves, without their callbacks.
    static void StopMoves(SceneObject& panel);

private:
    void OnCreate() override;
};
