#pragma once
// The canvas's part in the frame: at the start of each frame it hands the touches to the UI before
// game code reads them (fingers only held, by the layout the last frame was drawn with; presses and
// releases, by one made then); after the world is drawn it lays the canvases out and draws them on
// top. It also tells the driver where its buttons are.
#include "platform/App.h"
#include "platform/canvas/CanvasLayout.h"
#include "platform/canvas/CanvasPainter.h"
#include "platform/canvas/PointerDispatch.h"

class Canvas;
class RenderPass;
class Selectable;

void RegisterCanvasTypes();

class CanvasSystem : public AppSystem {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    void BeginFrame() override;
    void Draw() override;
    /// Adds a world canvas to a camera's pass (its renderer calls this).
    void SubmitWorld(const Canvas& canvas, RenderPass& pass);

    /// Lays out for the current screen now (the frame does this itself).
    void Layout();
    const CanvasLayout& LastLayout() const { return _layout; }
    /// Draw calls the screen canvases took last frame.
    int DrawCalls() const { return _painter.DrawCalls(); }

    /// The screen point a tap on `target` would use; empty with `why` when it is hidden, not
    /// interactable, off the screen or covered. Reads the last layout: lay out first between frames.
    std::optional<Vec2> TapPoint(const Selectable& target, std::string& why) const;

private:
    CanvasLayout _layout;
    PointerDispatch _pointers;
    CanvasPainter _painter;
    bool _warm = false;            // every shader of the painter built
    bool _drawLayoutDone = false;  // laid out again since this frame's touches
    // Whether this frame's drawing has laid out (so the next frame's touches may use the last layout),
    // and what the last layout was made under.
    bool _laidOutSinceTouches = false;
    uint64_t _laidOutGone = 0;
    int _laidOutWidth = 0, _laidOutHeight = 0;
    /// Lays out once for drawing this frame.
    void LayoutForDrawing();
};
