#include "platform/CameraRig2D.h"
#include "platform/Time.h"

void CameraTransitions::FadeToColor(Color c, float seconds) {
    color = c;
    _fade.FadeTo(c, Enabled() ? seconds : 0);
}

void CameraTransitions::FadeBack(float seconds) { _fade.FadeBack(Enabled() ? seconds : 0); }

void CameraTransitions::Transition(std::function<void()> covered) {
    if (!Enabled() || !IsActive()) {
        // Switched off: the cut happens at once, unseen.
        if (covered) covered();
        return;
    }
    _fade.Transition(color, fadeSeconds, holdSeconds, fadeSeconds, std::move(covered));
}

// Real time: a cut should not stall while the game is paused.
void CameraTransitions::OnFrame() { _fade.Advance(Time::unscaledDeltaTime); }
