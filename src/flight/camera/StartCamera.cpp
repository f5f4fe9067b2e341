/*
 * Covers the screen at creation, then resets game time and schedules the fade at start; each
 * overlay step is skipped when no overlay is set.
 */
#include "flight/camera/StartCamera.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 0.35f;  // after start, before the cover begins to fade
}  // namespace

void StartCamera::OnCreate() {
    if (!BlackOverlay) return;
    BlackOverlay->Object().SetActive(true);
    BlackOverlay->color = ScreenFillColor;
}

void StartCamera::OnStart() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    if (camera) camera->backgroundColor = ScreenFillColor;
    // The scale is global, so a slowed or stopped value could otherwise carry over into this
    // scene.
    Time::timeScale = 1;
    CallLater("FadeOut", kHoldSeconds);
}

void StartCamera::FadeOut() {
    if (BlackOverlay) Tween(BlackOverlay).Fade(0, kFadeSeconds);
}

void StartCamera::FadeIn() {
    if (BlackOverlay) Tween(BlackOverlay).Fade(1, kFadeSeconds);
}
