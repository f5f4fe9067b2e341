#pragma once
// The UI canvas. A Canvas is the root of a tree of UI objects; each UI object carries a LayoutRect that
// places it inside its parent's rectangle by anchors. A screen canvas is laid out in canvas units for a
// reference of 1920 x 1080: in a landscape window its height is always 1080 units and its width follows
// the window (1440 at 4:3, 2520 at 21:9), so anchors decide where things go. A world canvas stands in
// the world at its object, one canvas unit being `worldScale` world units.
//
// Canvas points run from the canvas's lower-left corner, y up, as screen pixels do.
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/SceneComponent.h"

ENUM(CanvasSpace, Screen, World)

class LayoutRect;

class Canvas : public SceneComponent {
public:
    static void Describe(Type<Canvas>& type) {
        type.FIELD(space).FIELD(sortingOrder).FIELD(referenceSize).FIELD(worldScale).FIELD(sortingLayer);
    }

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher draws on top and is touched first; canvases of equal order go by the order they were found.
    int sortingOrder = 0;
    /// Canvas units the screen canvas is designed for. A landscape window shows referenceSize.y units of
    /// height; a portrait one referenceSize.x units of width. A world canvas is exactly this size.
    Vec2 referenceSize{1920, 1080};
    /// World units per canvas unit, for a world canvas.
    float worldScale = 0.05f;
    /// Sorting layer of a world canvas among the world's renderers.
    std::string sortingLayer = "Default";

    /// The canvas's size in canvas units now (a screen canvas follows the window).
    Vec2 Size() const;
    /// Screen pixels per canvas unit (screen canvas; 1 for a world canvas).
    float ScaleFactor() const;
    /// Screen pixels (from the lower left) to canvas units and back; screen canvases only.
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }
    /// A canvas point of a world canvas in the world (the canvas's centre is at its object).
    Vec3 CanvasToWorld(Vec2 canvas) const;

    /// The canvases enabled now, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    /// Forgets them all; a new app starts with none.
    static void ForgetEnabled();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The rectangle of a UI object. With both anchors equal the object keeps `size` and sits `position`
/// from its anchor point; with anchors apart it stretches with its parent, and `size` is what it has
/// beyond the span of its anchors (negative to stay inside them).
class LayoutRect : public SceneComponent {
public:
    static void Describe(Type<LayoutRect>& type) {
        type.FIELD(anchorMin)
            .FIELD(anchorMax)
            .FIELD(pivot)
            .FIELD(position)
            .FIELD(size)
            .FIELD(clipChildren)
            .FIELD(ignoreLayout)
            .ACTION(Width)
            .ACTION(Height)
            .ACTION(SetSize)
            .ACTION(SetPosition);
    }

    /// Shares of the parent's rectangle, from its lower left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that `position` places, and that scaling and turning go about.
    Vec2 pivot{0.5f, 0.5f};
    /// Canvas units from the anchor point (between the anchors, weighted by the pivot) to the pivot.
    Vec2 position{0};
    Vec2 size{100, 100};
    /// Nothing below this object draws or takes touches outside it (a scroll view's viewport).
    bool clipChildren = false;
    /// A row, column or grid on the parent leaves this child where its anchors put it.
    bool ignoreLayout = false;

    void SetSize(float width, float height) { size = {width, height}; }
    void SetPosition(float x, float y) { position = {x, y}; }
    /// Stretches over the whole parent.
    void Fill() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
        position = {0, 0};
    }

    /// The rectangle as last laid out, in canvas units, before any scale or turn of the objects.
    Rect CanvasRect() const { return _rect; }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// The rectangle's centre on the screen in pixels, scale and turns included (screen canvases).
    Vec2 ScreenCenter() const;
    /// `position` as it was when last laid out (the rectangle above belongs to it).
    Vec2 LaidOutPosition() const { return _placedPosition; }
    /// Where a canvas point lies across the laid-out rectangle, scale and turns included: (0, 0) at
    /// its lower-left corner, (1, 1) at its upper-right.
    Vec2 ShareAt(Vec2 canvasPoint) const;
    /// Whether the last layout placed this object (it is active under an active canvas).
    bool IsLaidOut() const;
    /// The CanvasGroup alpha over this object as last laid out.
    float GroupAlpha() const { return _alpha; }
    /// Whether the CanvasGroups above let presses through, as last laid out.
    bool GroupsInteractable() const { return _interactable; }
    Canvas* GetCanvas() const;

    /// Where the anchors and settings put this rectangle inside `parent` (canvas units).
    Rect Place(const Rect& parent) const;

private:
    friend class CanvasLayout;
    friend class Selectable;
    Rect _rect;
    // Canvas units after the scale and turn of this object and its parents; lower-left, lower-right,
    // upper-right, upper-left.
    Vec2 _corners[4]{};
    Ref<Canvas> _canvas;   // the canvas is destroyed first when a scene closes
    long long _pass = -1;  // the layout pass that placed it
    Vec2 _placedPosition{0};
    // From the CanvasGroups above, as last laid out.
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
    // Multiplied into this object's images and texts; a Selectable's tint.
    Color _tint = Colors::White;
    // A Selectable's press feedback, about the pivot.
    float _feedbackScale = 1;
};

/// Fades and switches a whole subtree of the UI.
class CanvasGroup : public SceneComponent {
public:
    static void Describe(Type<CanvasGroup>& type) {
        type.FIELD(alpha).FIELD(interactable).FIELD(blocksTouches).FIELD(ignoreParentGroups);
    }
    /// Multiplies the alpha of everything below.
    float alpha = 1;
    /// Off: buttons, toggles and sliders below ignore presses (they still block touches).
    bool interactable = true;
    /// Off: nothing below takes touches; they fall through to what lies behind, or the world.
    bool blocksTouches = true;
    /// The groups above this one no longer count.
    bool ignoreParentGroups = false;
};
