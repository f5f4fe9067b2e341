#pragma once
// Turns this frame's touches into pointer events on the canvas, claims the touches the UI takes so
// that the world never sees them, and tells Input which fingers are over the UI.
#include <vector>

#include "platform/Canvas.h"
#include "platform/PointerReceiver.h"
#include "platform/Ref.h"

class CanvasLayout;

class PointerDispatch {
public:
    void Run(const CanvasLayout& layout);

private:
    struct Finger {
        int id = 0;
        bool seen = false;
        Ref<SceneObject> pressHit;
        Ref<PointerReceiver> down, drag;
        Vec2 pressScreen{0}, lastScreen{0};
        float scale = 1;  // pixels per unit of the pressed canvas, where it was pressed
        Ref<Canvas> canvas;
        Vec2 pressCanvas{0}, lastCanvas{0};
        bool dragging = false;
    };
    Finger* Track(int id);
    PointerEvent MakeEvent(const Finger& f, Vec2 screen, SceneObject* hit) const;
    /// Offers `e` to the receivers from `from` up; returns the one that handled it.
    using Handler = void (PointerReceiver::*)(PointerEvent&);
    static void Deliver(PointerReceiver* r, Handler handler, PointerEvent& e);
    static PointerReceiver* Climb(SceneObject* from, Handler handler, PointerEvent& e,
                                  SceneObject* within = nullptr);

    const CanvasLayout* _layout = nullptr;
    std::vector<Finger> _fingers;
    std::vector<int> _over, _wasOver;  // fingers over the UI this frame and the last
};
