/*
 * Fades one sprite in or out as the day cycle changes phase. Enabling subscribes CheckChange to
 * the cycle's phase event and disabling removes it, while OnStart runs the same check once so that
 * the state fits the current phase without waiting for a change. CheckChange picks the flag of the
 * phase, and SwitchState acts only when that differs from `_currentlyActive`.
 */
#include "hub/daynight/DayNight_Listener.h"

#include "hub/daynight/DayNightCycle.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void DayNight_Listener::Describe(Type<DayNight_Listener>& type) {
    type.FIELD(ActiveInNight).FIELD(ActiveInMorning).FIELD(ActiveInDay).FIELD(ActiveInEvening);
    type.FIELD(OnActivate).FIELD(OnDeactivate).FIELD(_currentlyActive).FIELD(sp).FIELD(fadeInTime);
    type.FIELD(fadeOutTime).FIELD(fadeInAmount);
    type.ACTION(CheckChange).ACTION(SwitchState).ACTION(FadeIn).ACTION(FadeOut);
}

void DayNight_Listener::OnCreate() {
    if (!sp) sp = GetComponent<SpriteRenderer>();
    // Starts transparent and disabled, which matches `_currentlyActive` being false by default, so
    // the first activation fades up from nothing.
    if (SpriteRenderer* r = sp.Get()) {
        r->color = Color(1, 1, 1, 0);
        r->SetEnabled(false);
    }
}

void DayNight_Listener::OnEnabled() {
    // The cycle may already be closed while the app quits: nothing to hear then.
    if (DayNightCycle::IsClosed()) return;
    if (DayNightCycle* cycle = DayNightCycle::Instance())
        cycle->onDayPhaseChanged.Add(this, &DayNight_Listener::CheckChange);
}

void DayNight_Listener::OnDisabled() {
    if (DayNightCycle::IsClosed()) return;
    if (DayNightCycle* cycle = DayNightCycle::Instance())
        cycle->onDayPhaseChanged.Remove(this, &DayNight_Listener::CheckChange);
}

void DayNight_Listener::OnStart() { CheckChange(); }

void DayNight_Listener::CheckChange() {
    DayNightCycle* cycle = DayNightCycle::IsClosed() ? nullptr : DayNightCycle::Instance();
    if (!cycle) return;
    using P = DayNightCycle::DayPhase;
    switch (cycle->GetCurrentDayPhase()) {
        case P::Night:
            SwitchState(ActiveInNight);
            break;
        case P::Morning:
            SwitchState(ActiveInMorning);
            break;
        case P::Day:
            SwitchState(ActiveInDay);
            break;
        case P::Evening:
            SwitchState(ActiveInEvening);
            break;
    }
}

void DayNight_Listener::SwitchState(bool active) {
    if (active == _currentlyActive) return;
    _currentlyActive = active;
    if (active) {
        if (sp) FadeIn();
        OnActivate.Raise();
    } else {
        if (sp) FadeOut();
        OnDeactivate.Raise();
    }
}

void DayNight_Listener::FadeIn() {
    SpriteRenderer* r = sp.Get();
    if (!r) return;
    r->SetEnabled(true);
    // A fade-out still running would go on pulling the alpha to 0 and then disable the renderer.
    Tweens::Kill(*r);
    DayNightCycle* cycle = DayNightCycle::IsClosed() ? nullptr : DayNightCycle::Instance();
    // The wait is at most a quarter of `dayDuration`: with 120 it lies between 0 and 30. Without a
    // cycle the fade starts at once.
    float longest = cycle ? cycle->dayDuration * 0.25f : 0;
    Tween(*r).Fade(fadeInAmount, fadeInTime).Delay(Random::Range(0.0f, longest));
}

void DayNight_Listener::FadeOut() {
    SpriteRenderer* r = sp.Get();
    if (!r) return;
    Tweens::Kill(*r);
    // The callback runs later, when the renderer may be gone, so it holds a Ref and checks it
    // again.
    Ref<SpriteRenderer> renderer = r;
    Tween(*r).Fade(0, fadeOutTime).OnComplete([renderer] {
        if (SpriteRenderer* s = renderer.Get()) s->SetEnabled(false);
    });
}
