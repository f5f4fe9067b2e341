#pragma once
// The layout pass: walks every enabled canvas, places each LayoutRect (rows, columns and grids
// included), folds in CanvasGroups, scale and turns, and lists what draws in drawing order. Hit tests
// go through that list from the top. The storage is kept between passes, so a steady UI allocates
// nothing.
#include <glm/mat3x3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

class Canvas;
class CanvasImage;
class CanvasRig;
class CanvasText;
class SceneComponent;
class SceneObject;
class TypeInfo;

struct CanvasItem {
    SceneObject* object = nullptr;
    CanvasImage* image = nullptr;  // one of the three
    CanvasText* text = nullptr;
    CanvasRig* rig = nullptr;
    /// The object's rectangle in canvas units, and the map from it to the canvas with the scale and
    /// turns of the object and those above it.
    Rect rect;
    glm::mat3 toCanvas{1};
    Color tint = Colors::White;
    float alpha = 1;
    /// It takes touches: the graphic wants them and no CanvasGroup above refuses.
    bool touchable = false;
    bool clipped = false;
    Rect clip;  // canvas units, when clipped
    int canvas = 0;
};

struct CanvasPass {
    Canvas* canvas = nullptr;
    Vec2 size{0};
    float scale = 1;  // screen pixels per canvas unit
    int firstItem = 0, endItem = 0;
};

struct CanvasHit {
    const CanvasItem* item = nullptr;
    Canvas* canvas = nullptr;
    Vec2 canvasPoint{0};
    float scale = 1;
};

class CanvasLayout {
public:
    /// Lays out every enabled canvas for a window of `width` x `height` pixels.
    void Run(int width, int height);
    const std::vector<CanvasPass>& Canvases() const { return _canvases; }
    const std::vector<CanvasItem>& Items() const { return _items; }
    /// The topmost item that takes touches at `screen` (pixels from the lower left), if any.
    std::optional<CanvasHit> HitTest(Vec2 screen) const;

    /// Where a screen point falls on a world canvas, in its canvas units (through the camera that
    /// shows it), and how many pixels one unit takes there; empty when it does not. Without it world
    /// canvases take no touches.
    struct WorldPoint {
        Vec2 canvas{0};
        float scale = 1;
    };
    std::function<std::optional<WorldPoint>(const Canvas&, Vec2 screen)> worldPoint;
    /// A screen point in units of `canvas` (through worldPoint for a world canvas; empty when it
    /// misses the canvas's plane).
    std::optional<Vec2> ToCanvas(const Canvas& canvas, Vec2 screen) const;

    /// Pixels per canvas unit of a screen canvas: landscape windows match the reference height,
    /// portrait ones its width.
    static float ScreenScale(Vec2 reference, int width, int height);
    /// How many passes have run; a LayoutRect placed in the latest one is laid out.
    static long long PassCount() { return _passCount; }
    static void ResetPassCount() { _passCount = 0; }

private:
    struct State {
        Rect rect;
        glm::mat3 toCanvas{1};
        float alpha = 1;
        bool interactable = true;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    void Visit(SceneObject& object, const State& parent, const Rect* placed, int canvas, size_t depth);
    /// What a component is to the layout (a LayoutRect, a group, a graphic ...), as kRole bits. Found
    /// by casting once per component type, since every component of a type has the same C++ class.
    uint8_t RoleOf(const SceneComponent& component);
    bool InsideCanvas(const SceneObject& object);
    struct Scratch {
        std::vector<Vec2> sizes;
        std::vector<Rect> rects;
        std::vector<SceneObject*> placed;
    };

    std::vector<CanvasPass> _canvases;
    std::vector<CanvasItem> _items;
    std::vector<Canvas*> _roots;
    std::vector<Scratch> _scratch;  // one per depth of the tree
    std::unordered_map<const TypeInfo*, uint8_t> _roles;
    // The roles last asked for, by six bits of a hash of the type's address: most asks end here,
    // short of the map.
    struct RecentRole {
        const TypeInfo* type = nullptr;
        uint8_t role = 0;
    };
    std::array<RecentRole, 64> _recentRoles{};
    static inline long long _passCount = 0;
};
