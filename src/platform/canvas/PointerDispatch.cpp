/*
 * Turns the frame's touches into pointer events for the objects of a laid-out canvas. Run
 * hit-tests each touch, starts a Finger record for a press that lands on an object, and moves that
 * record through drag and release; the record carries the press and the last position from one
 * call to the next. Climb looks for a receiver up the parents, while Deliver goes straight to one
 * already chosen. Run also tells Input which fingers are over the UI. MakeEvent reads the layout
 * that Run stores first.
 */
#include "platform/canvas/PointerDispatch.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/canvas/CanvasLayout.h"

namespace {
// An object counts as within itself.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->Parent())
        if (object == ancestor) return true;
    return false;
}
}  // namespace

PointerDispatch::Finger* PointerDispatch::Track(int id) {
    for (Finger& f : _fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// Deltas are measured from the finger's last stored position, so Run must build its events before
// it moves that position on.
PointerEvent PointerDispatch::MakeEvent(const Finger& f, Vec2 screen, SceneObject* hit) const {
    PointerEvent e;
    e.fingerId = f.id;
    e.screenPosition = screen;
    e.pressScreenPosition = f.pressScreen;
    e.screenDelta = screen - f.lastScreen;
    // On a world canvas seen at a slant the units per pixel vary, so map the point itself.
    std::optional<Vec2> p;
    if (Canvas* c = f.canvas.Get()) p = _layout->ToCanvas(*c, screen);
    // Without a mapped point the step is converted by the scale, in pixels per canvas unit: at
    // scale 2, 10 pixels add 5 units.
    e.canvasPosition = p ? *p : f.lastCanvas + e.screenDelta / f.scale;
    e.pressCanvasPosition = f.pressCanvas;
    e.canvasDelta = e.canvasPosition - f.lastCanvas;
    e.hit = hit;
    e.dragging = f.dragging;
    return e;
}

void PointerDispatch::Deliver(PointerReceiver* r, Handler handler, PointerEvent& e) {
    if (!r) return;
    // A fault in one handler is logged with its object, as a frame callback's would be.
    try {
        (r->*handler)(e);
    } catch (const std::exception& ex) {
        Log::Fault(r->Path(), ex.what());
    }
}

// Offers the event to active receivers from `from` upwards and returns the first that does not set
// `passed`, or null when none takes it. Run keeps the result as the finger's receiver for later
// events.
PointerReceiver* PointerDispatch::Climb(SceneObject* from, Handler handler, PointerEvent& e,
                                        SceneObject* within) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* r = dynamic_cast<PointerReceiver*>(c.get());
            if (!r || !r->IsActive()) continue;
            // A click counts only for a receiver the finger is still over.
            if (within && !IsWithin(within, o)) continue;
            // Reset before each handler, since an earlier one may have set it to let the event go
            // on.
            e.passed = false;
            try {
                (r->*handler)(e);
            } catch (const std::exception& ex) {
                // A handler that throws still counts as having taken the event, so parents do not
                // react to it as well.
                Log::Fault(r->Path(), ex.what());
                return r;
            }
            if (!e.passed) return r;
        }
    }
    return nullptr;
}

void PointerDispatch::Run(const CanvasLayout& layout) {
    _layout = &layout;
    // Fingers that Input no longer lists stay unseen and are dropped at the end.
    for (Finger& f : _fingers) f.seen = false;
    // Input is told only of changes: marking the same fingers again each frame would cost it work.
    std::swap(_over, _wasOver);
    std::vector<int>& over = _over;
    over.clear();

    bool pointerTouched = false;
    for (const Touch& t : Input::AllTouches()) {
        std::optional<CanvasHit> hit = layout.HitTest(t.position);
        SceneObject* hitObject = hit ? hit->item->object : nullptr;
        if (t.fingerId == 0) pointerTouched = true;
        if (hitObject) over.push_back(t.fingerId);
        Finger* f = Track(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (f) *f = Finger{};  // a finger that began again without ending
            // A press beside the UI is neither claimed nor tracked, so sliding onto a button later
            // does nothing to it.
            if (!hitObject) continue;
            Input::ClaimTouch(t.fingerId);
            if (!f) {
                _fingers.emplace_back();
                f = &_fingers.back();
            }
            f->id = t.fingerId;
            f->pressHit = hitObject;
            f->pressScreen = f->lastScreen = t.position;
            f->scale = hit->scale;
            f->canvas = hit->canvas;
            f->pressCanvas = f->lastCanvas = hit->canvasPoint;
            PointerEvent e = MakeEvent(*f, t.position, hitObject);
            f->down = Climb(hitObject, &PointerReceiver::OnPointerDown, e);
        }
        if (!f) continue;
        f->seen = true;
        SceneObject* pressed = f->pressHit.Get();
        if (!pressed) {
            f->id = -1;  // the pressed object went away; the finger stays claimed but does nothing
            continue;
        }
        bool moved = t.position != f->lastScreen;
        // The distance is divided by the scale to compare in canvas units, so the threshold feels
        // alike at any canvas scale: 20 pixels at scale 2 count as 10.
        if (!f->dragging &&
            glm::length(t.position - f->pressScreen) / f->scale >= PointerEvent::dragThreshold) {
            PointerEvent e = MakeEvent(*f, t.position, hitObject);
            // Set by hand, because the finger is marked as dragging only once a receiver has
            // accepted. If none does, the offer is repeated on later frames and a click remains
            // possible.
            e.dragging = true;
            // Starts from the pressed object, not from what is under the finger now, which may
            // already be a neighbour.
            f->drag = Climb(pressed, &PointerReceiver::OnBeginDrag, e);
            if (f->drag) {
                f->dragging = true;
                // The press is over once a drag takes the finger: no click will come.
                if (PointerReceiver* d = f->down.Get(); d && d != f->drag.Get()) {
                    PointerEvent up = MakeEvent(*f, t.position, hitObject);
                    Deliver(d, &PointerReceiver::OnPointerUp, up);
                    f->down.Reset();
                }
            }
        } else if (f->dragging && moved) {
            // Not reached in the frame a drag begins; OnBeginDrag already carries that step.
            PointerEvent e = MakeEvent(*f, t.position, hitObject);
            Deliver(f->drag.Get(), &PointerReceiver::OnDrag, e);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // If the finger also moved in this frame, this event repeats the delta that OnDrag
            // just received, since the last position is updated further down.
            PointerEvent e = MakeEvent(*f, t.position, hitObject);
            if (f->dragging) Deliver(f->drag.Get(), &PointerReceiver::OnEndDrag, e);
            // A cancelled touch gets its OnPointerUp too, so that no receiver stays pressed; only
            // the click is withheld.
            Deliver(f->down.Get(), &PointerReceiver::OnPointerUp, e);
            if (t.phase == TouchPhase::Ended && !f->dragging && hitObject)
                Climb(pressed, &PointerReceiver::OnPointerClick, e, hitObject);
            f->id = -1;
        }
        if (moved) {
            // Must come before lastScreen changes: the fallback in MakeEvent adds the step since
            // lastScreen, which would otherwise be zero.
            f->lastCanvas = MakeEvent(*f, t.position, nullptr).canvasPosition;
            f->lastScreen = t.position;
        }
    }
    // The mouse hovering with no button down is finger 0 as well.
    if (!pointerTouched && layout.HitTest(Input::PointerPosition())) over.push_back(0);
    for (int id : _wasOver)
        if (std::find(over.begin(), over.end(), id) == over.end()) Input::SetPointerOverUI(id, false);
    // Also marks a finger again when Input has lost the mark, even if it was over the UI last
    // time.
    for (int id : over)
        if (std::find(_wasOver.begin(), _wasOver.end(), id) == _wasOver.end() || !Input::IsPointerOverUI(id))
            Input::SetPointerOverUI(id, true);
    // Removal waits until here because `f` points into this container during the loop.
    std::erase_if(_fingers, [](const Finger& f) { return f.id < 0 || !f.seen; });
}
