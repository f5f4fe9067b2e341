#pragma once
// Things a player presses on the canvas. A Selectable tints its graphic (normal, pressed, disabled),
// gives a little scale punch on every press and names a sound for it; one of them at a time is the
// selected one. Button clicks, Toggle flips. Presses are ignored while it or a CanvasGroup above it is
// not interactable.
#include <functional>
#include <string>

#include "platform/Event.h"
#include "platform/PointerReceiver.h"
#include "platform/SceneEvent.h"

class LayoutRect;

class Selectable : public PointerReceiver {
public:
    static void Describe(Type<Selectable>& type) {
        type.FIELD(interactable)
            .FIELD(graphic)
            .FIELD(normalTint)
            .FIELD(pressedTint)
            .FIELD(disabledTint)
            .FIELD(pressSound)
            .FIELD(pressScale)
            .FIELD(selected)
            .ACTION(Select)
            .ACTION(IsInteractable)
            .ACTION(IsSelected);
    }

    bool interactable = true;
    /// The object whose images and texts take the tint; empty: this one.
    Ref<SceneObject> graphic;
    Color normalTint = Colors::White;
    Color pressedTint = Colors::Hex("#d8d0c4");
    Color disabledTint = Colors::Hex("#a8a4b0c0");
    /// Sound played on a press (see soundPlayer); empty for none.
    std::string pressSound = "ui_press";
    /// Scale while held; on release it springs past 1 and back.
    float pressScale = 0.93f;
    /// The selected one, if any.
    static inline Ref<Selectable> selected;

    /// Makes this the selected one.
    void Select();
    bool IsSelected() const { return selected.Get() == this; }
    /// Its own switch, every CanvasGroup above it, and its object being active.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    /// Plays a sound by its id; the sound system sets it. Nothing plays while it is empty.
    static inline std::function<void(const std::string&)> soundPlayer;

protected:
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;
    /// Runs the punch and the sound; derived types call it when a press takes effect.
    void Feedback();

private:
    friend class CanvasLayout;
    LayoutRect* GraphicRect() const;
    bool _pressed = false;
    float _punchTime = -1;  // seconds since the release punch began; negative when none
    Color _tint = Colors::White;
    float _scale = 1;
};

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type) { type.Base<Selectable>().FIELD(onClick).ACTION(Click); }

    SceneEvent onClick;
    /// Clicks as a press would, feedback included; nothing when not interactable.
    void Click();

protected:
    void OnPointerClick(PointerEvent& e) override;
};

class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type) {
        type.Base<Selectable>()
            .FIELD(isOn)
            .FIELD(checkmark)
            .FIELD(onValueChanged)
            .FIELD(valueChanged)
            .ACTION(SetIsOn)
            .ACTION(SetIsOnQuietly);
    }

    bool isOn = false;
    /// Shown while on.
    Ref<SceneObject> checkmark;
    /// Raised after each change, content-wired and code-side (with the new value).
    SceneEvent onValueChanged;
    Event<bool> valueChanged;

    void SetIsOn(bool on);
    /// Changes the value without raising the events (to show a saved setting).
    void SetIsOnQuietly(bool on);

protected:
    void OnPointerClick(PointerEvent& e) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void ShowCheckmark();
};
