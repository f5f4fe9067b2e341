/*
 * Keeps the list of enabled canvases that the layout pass walks, and converts between anchors,
 * canvas units, screen pixels and the world. The rectangle queries at the end read corners and a
 * canvas stored by the last layout pass that reached the rectangle, so their answers are only as
 * fresh as that pass.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/canvas/CanvasLayout.h"
#include "platform/canvas/WorldCanvasRenderer.h"

namespace {
std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledList(); }
void Canvas::ForgetEnabled() { EnabledList().clear(); }

void Canvas::OnEnabled() {
    auto& list = EnabledList();
    // Enabling twice must not list a canvas twice, or it would be laid out and drawn twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // The cameras draw a world canvas through a renderer on its object.
    if (space == CanvasSpace::World && !GetComponent<WorldCanvasRenderer>())
        Object().AddComponent<WorldCanvasRenderer>();
}

void Canvas::OnDisabled() { std::erase(EnabledList(), this); }

float Canvas::ScaleFactor() const {
    if (space != CanvasSpace::Screen) return 1;
    return CanvasLayout::ScreenScale(referenceSize, Screen::width, Screen::height);
}

Vec2 Canvas::Size() const {
    if (space != CanvasSpace::Screen) return referenceSize;
    // With a 1280 x 720 reference, a 2400 x 1080 window has scale 1.5 and a size of 1600 x 720.
    return Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) / ScaleFactor();
}

// The middle of the reference size lands on the object's origin.
Vec3 Canvas::CanvasToWorld(Vec2 canvas) const {
    return Object().TransformPoint(Vec3((canvas - referenceSize * 0.5f) * worldScale, 0));
}

Rect LayoutRect::Place(const Rect& parent) const {
    Vec2 parentSize{parent.width, parent.height};
    Vec2 lo = parent.Min() + anchorMin * parentSize;
    Vec2 hi = parent.Min() + anchorMax * parentSize;
    // Size adds to the span between the anchors: anchors 0 and 1 in a parent 100 wide with size
    // -20 give 80, and a centred pivot puts the left edge at 10.
    Vec2 extent = hi - lo + size;
    // The anchor point is the spot between the anchors that the pivot weights.
    Vec2 anchorPoint = lo + (hi - lo) * pivot;
    Vec2 pivotPoint = anchorPoint + position;
    Vec2 min = pivotPoint - pivot * extent;
    return {min.x, min.y, extent.x, extent.y};
}

// A rectangle the latest pass skipped still carries an older pass number.
bool LayoutRect::IsLaidOut() const { return _pass == CanvasLayout::PassCount() && IsActive(); }

Canvas* LayoutRect::GetCanvas() const { return _canvas.Get(); }

Vec2 LayoutRect::ScreenCenter() const {
    Vec2 c = (_corners[0] + _corners[1] + _corners[2] + _corners[3]) * 0.25f;
    Canvas* canvas = _canvas.Get();
    if (!canvas) return c;
    if (canvas->space == CanvasSpace::Screen) return canvas->CanvasToScreen(c);
    Camera* camera = Camera::Main();
    if (!camera) return Vec2(-1);
    Vec3 p = camera->WorldToScreenPoint(canvas->CanvasToWorld(c));
    return {p.x, p.y};
}

// Projects onto the two edges leaving corner 0: 50 units along an edge of 200 gives 0.25. Points
// outside go below 0 or above 1, and an edge without length gives 0.
Vec2 LayoutRect::ShareAt(Vec2 p) const {
    Vec2 across = _corners[1] - _corners[0], up = _corners[3] - _corners[0];
    float a = glm::dot(across, across), b = glm::dot(up, up);
    Vec2 d = p - _corners[0];
    return {a > 0 ? glm::dot(d, across) / a : 0.0f, b > 0 ? glm::dot(d, up) / b : 0.0f};
}
