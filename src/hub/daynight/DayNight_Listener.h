#pragma once
// Shows a decoration of the hub in chosen phases of the day: a lamp's glow at night, fireflies in the
// evening. It fades its sprite in (after a random wait, so that lamps do not all light at once) and
// out, and raises its events as it switches.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class SpriteRenderer;

class DayNight_Listener : public SceneComponent {
public:
    static void Describe(Type<DayNight_Listener>& type);

    /// Reads the cycle's phase and switches to match; the handler of the cycle's phase event.
    void CheckChange();
    /// Nothing when already so; else fades and raises the matching event.
    void SwitchState(bool active);
    void FadeIn();
    void FadeOut();

    bool ActiveInNight = false;
    bool ActiveInMorning = false;
    bool ActiveInDay = false;
    bool ActiveInEvening = false;
    SceneEvent OnActivate;
    SceneEvent OnDeactivate;
    bool _currentlyActive = false;
    Ref<SpriteRenderer> sp;  // on this object, taken at creation; may be none
    float fadeInTime = 1;    // seconds
    float fadeOutTime = 1;   // seconds
    float fadeInAmount = 1;  // the alpha faded in to

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
};
