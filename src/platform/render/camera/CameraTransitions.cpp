/*
 * Hides cuts by covering the camera's view with a coloured quad, a child object made in OnCreate.
 * _fade works out the course of the fade and ShowOverlay brings the quad into line with it, so
 * each call that changes _fade is followed by ShowOverlay. Transition takes the work to be done
 * under cover.
 */
#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/CameraRig2D.h"
#include "platform/Project.h"
#include "platform/Time.h"

void CameraTransitions::OnCreate() {
    _blank.name = "transition";
    _blank.pixels = {0, 0, 1, 1};
    // Makes the sprite one unit across, so the scale set in ShowOverlay is a size in units.
    _blank.pixelsPerUnit = 1;
    SceneObject* child = Object().CreateChild("Transition Overlay");
    auto* overlay = child->AddComponent<SpriteRenderer>();
    overlay->sprite = &_blank;
    const auto& layers = ProjectSettings::Get().sortingLayers;
    overlay->sortingLayer = layers.empty() ? std::string("Default") : layers.back();
    overlay->sortingOrder = 32765;  // under the share notice
    overlay->color = Colors::Clear;
    _overlay = overlay;
    child->SetActive(false);
}

// The colour is kept for later transitions too. While disabled, the fade is given no length.
void CameraTransitions::FadeToColor(Color c, float seconds) {
    color = c;
    _fade.FadeTo(c, Enabled() ? seconds : 0);
    ShowOverlay();
}

void CameraTransitions::FadeBack(float seconds) {
    _fade.FadeBack(Enabled() ? seconds : 0);
    ShowOverlay();
}

void CameraTransitions::Transition(std::function<void()> covered) {
    if (!Enabled() || !IsActive()) {
        // Switched off: the cut happens at once, unseen.
        if (covered) covered();
        return;
    }
    _fade.Transition(color, fadeSeconds, holdSeconds, fadeSeconds, std::move(covered));
    ShowOverlay();
}

void CameraTransitions::OnFrame() {
    // Real time: a cut should not stall while the game is paused.
    _fade.Advance(Time::unscaledDeltaTime);
    ShowOverlay();
}

// Only the quad is hidden; _fade keeps its state.
void CameraTransitions::OnDisabled() {
    if (SpriteRenderer* overlay = _overlay.Get()) overlay->Object().SetActive(false);
}

void CameraTransitions::ShowOverlay() {
    SpriteRenderer* overlay = _overlay.Get();
    if (!overlay) return;
    const Color c = Overlay();
    SceneObject& quad = overlay->Object();
    if (c.a <= 0) {
        if (quad.ActiveSelf()) quad.SetActive(false);
        return;
    }
    overlay->color = c;
    // Just past the near plane, and a fifth larger than the view so that shakes and roll never
    // uncover an edge.
    const Camera* camera = GetComponent<Camera>();
    const CameraView view = camera ? camera->View() : CameraView();
    const float distance = std::max(view.nearClip * 2, 0.05f);
    const float height = (view.orthographic ? view.orthographicSize * 2 : view.ViewHeightAt(distance)) * 1.2f;
    // An orthographic size of 5 at aspect 2 gives height 12 and width 28.8. An aspect below 1
    // counts as 1, which leaves a narrow view room to roll.
    const float width = height * std::max(view.Aspect(), 1.0f) * 1.2f;
    const Vec3 scale = Object().LossyScale();
    // The child inherits the object's scale, so it is divided out: at scale 2, a distance of 0.6
    // becomes 0.3. The floor of 1e-4 avoids dividing by zero.
    quad.SetLocalPosition({0, 0, distance / std::max(std::abs(scale.z), 1e-4f)});
    quad.SetLocalScale(
        {width / std::max(std::abs(scale.x), 1e-4f), height / std::max(std::abs(scale.y), 1e-4f), 1});
    if (!quad.ActiveSelf()) quad.SetActive(true);
}
