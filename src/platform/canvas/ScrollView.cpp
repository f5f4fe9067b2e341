/*
 * Moves a content rectangle inside a view by dragging, lets it glide on after release and brings
 * it back within the edges. While _dragging is set, the drag handlers write content->position and
 * OnFrame just measures velocity from it; once the drag ends, OnFrame moves the content itself.
 * Rectangles date from the last layout, so every limit check adds the shift between the laid-out
 * position and the current one.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Time.h"

namespace {
/// How far content pulled `beyond` past an edge appears to go: less and less the further it is
/// pulled, never more than the view's size.
float Stretch(float beyond, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, a pull of 100 shows as about 35 and a pull of 1000 as about 85.
    return (1 - 1 / (std::abs(beyond) * 0.55f / viewSize + 1)) * viewSize * (beyond < 0 ? -1.0f : 1.0f);
}
}  // namespace

LayoutRect* ScrollView::View() const { return viewport ? viewport.Get() : GetComponent<LayoutRect>(); }

void ScrollView::OnCreate() {
    if (LayoutRect* view = View()) view->clipChildren = true;
}

// Returns the correction to add to the position, so its sign is opposite to the overshoot. With a
// view of 0..100 and content of 0..300, a shift of 20 leaves a gap of 20 at the low edge and gives
// -20.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    LayoutRect* view = View();
    LayoutRect* c = content.Get();
    if (!view || !c) return {0, 0};
    Rect v = view->CanvasRect(), r = c->CanvasRect();
    Vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        float vmin = v.Min()[a], vmax = v.Max()[a];
        float cmin = r.Min()[a] + shift[a], cmax = r.Max()[a] + shift[a];
        float excess = (vmax - vmin) - (cmax - cmin);
        // The content is widened to the view's size around its pivot, so the edge tests below also
        // work for small content. In a view of 0..100, content at 10..50 with pivot 0 counts as
        // 10..110 and is corrected by -10, with pivot 1 as -50..50 and is corrected by +50.
        if (excess > 0) {
            // Content smaller than the view rests where its pivot puts it.
            cmin -= excess * c->pivot[a];
            cmax += excess * (1 - c->pivot[a]);
        }
        if (cmin > vmin)
            out[a] = vmin - cmin;
        else if (cmax < vmax)
            out[a] = vmax - cmax;
    }
    return out * Axes();
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    _dragging = true;
    velocity = {0, 0};
    _pointerStart = e.pressCanvasPosition;  // the content keeps to the finger from where it went down
    _contentStart = content->position;
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!_dragging || !content) return;
    Vec2 position = _contentStart + (e.canvasPosition - _pointerStart) * Axes();
    Vec2 over = Overshoot(position - content->LaidOutPosition());
    if (bounds == ScrollBounds::Clamped) {
        position += over;
    } else if (bounds == ScrollBounds::Elastic) {
        Rect v = View()->CanvasRect();
        Vec2 viewSize{v.width, v.height};
        // Adding the whole correction would stop at the edge; taking the stretch off leaves the
        // damped part showing. Content 100 past the edge of a 100 view moves back by about 65 and
        // stays 35 past it.
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0) position[a] += over[a] - Stretch(over[a], viewSize[a]);
    }
    content->position = position;
}

void ScrollView::OnEndDrag(PointerEvent&) { _dragging = false; }

void ScrollView::OnFrame() {
    LayoutRect* c = content.Get();
    float dt = Time::unscaledDeltaTime;
    if (!c || !View() || dt <= 0) return;
    Vec2 position = c->position;
    if (_dragging) {
        // The velocity follows the finger's speed smoothly, so one uneven frame does not decide
        // the glide; at a dt of 0.02 it takes up a fifth of the difference.
        if (inertia) velocity += ((position - _lastPosition) / dt - velocity) * std::min(1.0f, dt * 10);
    } else {
        Vec2 over = Overshoot(position - c->LaidOutPosition());
        for (int a = 0; a < 2; ++a) {
            if (over[a] != 0 && bounds == ScrollBounds::Elastic) {
                // The exponential makes the return take the same time at any frame rate, and the
                // floor on elasticity avoids a division by zero.
                float pull = 1 - std::exp(-dt * 3 / std::max(elasticity, 0.001f));
                // The last half unit is closed in one step, since an exponential approach would
                // never quite arrive.
                position[a] += std::abs(over[a]) < 0.5f ? over[a] : over[a] * pull;
                velocity[a] = 0;
            } else if (over[a] != 0 && bounds == ScrollBounds::Clamped) {
                position[a] += over[a];
                velocity[a] = 0;
            } else if (inertia && velocity[a] != 0) {
                // A rate outside 0..1 would speed the content up, or give no number at all.
                velocity[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::abs(velocity[a]) < 1) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        velocity *= Axes();
        c->position = position;
    }
    // Kept on frames without a drag too, so that a drag's first velocity sample spans one frame.
    _lastPosition = position;
}

void ScrollView::SetNormalizedPosition(float x, float y) {
    LayoutRect* view = View();
    LayoutRect* c = content.Get();
    if (!view || !c) return;
    Rect v = view->CanvasRect(), r = c->CanvasRect();
    Vec2 wanted{x, y};
    Vec2 position = c->LaidOutPosition();
    for (int a = 0; a < 2; ++a) {
        float room = (a == 0 ? r.width - v.width : r.height - v.height);
        if (room <= 0 || Axes()[a] == 0) continue;
        // 0 lines up the low edges and 1 the high ones. With a view of 0..100 and content 300
        // long, room is 200 and 0.5 puts the content's low edge at -100.
        float newMin = v.Min()[a] - std::clamp(wanted[a], 0.0f, 1.0f) * room;
        position[a] += newMin - r.Min()[a];
    }
    c->position = position;
    velocity = {0, 0};
}

Vec2 ScrollView::NormalizedPosition() const {
    LayoutRect* view = View();
    LayoutRect* c = content.Get();
    if (!view || !c) return {0, 0};
    Rect v = view->CanvasRect(), r = c->CanvasRect();
    Vec2 shift = c->position - c->LaidOutPosition();
    Vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        float room = (a == 0 ? r.width - v.width : r.height - v.height);
        if (room > 0) out[a] = std::clamp((v.Min()[a] - (r.Min()[a] + shift[a])) / room, 0.0f, 1.0f);
    }
    return out;
}
