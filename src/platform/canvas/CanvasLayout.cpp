/*
 * Each run collects the outermost active canvases, sorts them, and descends through each object
 * tree, handing a state of rectangle, transform, alpha and clip from parent to child. Every
 * object's result is written back to its LayoutRect and its graphics are appended to one flat item
 * list, of which each canvas owns a contiguous range. Drawing reads that list forwards and hit
 * testing reads it backwards, so what is drawn last is touched first. The pass counter marks which
 * rectangles the latest run reached.
 */
#include "platform/canvas/CanvasLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/LayoutGroup.h"
#include "platform/Log.h"

namespace {
Vec2 Apply(const glm::mat3& m, Vec2 p) {
    Vec3 r = m * Vec3(p, 1);
    return {r.x, r.y};
}

/// Scale and turn about `pivot`, in canvas units.
glm::mat3 AboutPivot(Vec2 pivot, Vec2 scale, float degrees) {
    float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    // Columns: x axis, y axis, translation; the pivot stays put.
    glm::mat3 m(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, 0, 0, 1);
    // Where the pivot lands without a translation; the difference is then put back. Scaling by 2
    // about x = 10 moves the pivot to 20, so the translation is -10 and x = 15 ends at 20.
    Vec2 moved = Vec2(m[0][0] * pivot.x + m[1][0] * pivot.y, m[0][1] * pivot.x + m[1][1] * pivot.y);
    m[2][0] = pivot.x - moved.x;
    m[2][1] = pivot.y - moved.y;
    return m;
}

// Rectangles that do not overlap give a zero width or height, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An exact comparison is enough: the matrix starts as the identity and is multiplied only where an
// object scales or turns.
bool Identity(const glm::mat3& m) { return m == glm::mat3(1); }

// Separate bits, so that one component can have several roles and Visit can merge the roles of a
// whole object.
enum Role : uint8_t {
    kRect = 1,
    kGroup = 2,
    kCanvasGroup = 4,
    kCanvas = 8,
    kImage = 16,
    kText = 32,
    kRig = 64,
};
}  // namespace

uint8_t CanvasLayout::RoleOf(const SceneComponent& component) {
    const TypeInfo* type = &component.GetType();
    // The shift keeps the top 6 bits of the product, an index from 0 to 63 that fits the array.
    RecentRole& recent =
        _recentRoles[(uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 58];
    // Types that share a slot evict each other. The stored type is compared, so a clash costs a
    // map lookup but cannot return the wrong role.
    if (recent.type == type) return recent.role;
    if (auto at = _roles.find(type); at != _roles.end()) {
        recent = {type, at->second};
        return at->second;
    }
    const SceneComponent* c = &component;
    uint8_t role = 0;
    if (dynamic_cast<const LayoutRect*>(c)) role |= kRect;
    if (dynamic_cast<const LayoutGroup*>(c)) role |= kGroup;
    if (dynamic_cast<const CanvasGroup*>(c)) role |= kCanvasGroup;
    if (dynamic_cast<const Canvas*>(c)) role |= kCanvas;
    // A graphic is one of the three, looked for in this order.
    if (dynamic_cast<const CanvasImage*>(c))
        role |= kImage;
    else if (dynamic_cast<const CanvasText*>(c))
        role |= kText;
    else if (dynamic_cast<const CanvasRig*>(c))
        role |= kRig;
    _roles.emplace(type, role);
    recent = {type, role};
    return role;
}

// Looks at the ancestors only, not at the object itself, and counts a canvas component whether or
// not it is enabled.
bool CanvasLayout::InsideCanvas(const SceneObject& object) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (RoleOf(*c) & kCanvas) return true;
    return false;
}

float CanvasLayout::ScreenScale(Vec2 reference, int width, int height) {
    // Guards the divisions here and in callers that divide by the scale. With a 1000 x 500
    // reference, a 2000 x 1500 window gives 3 and a 600 x 900 window gives 0.6; a square window
    // counts as landscape.
    if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    return width >= height ? static_cast<float>(height) / reference.y
                           : static_cast<float>(width) / reference.x;
}

void CanvasLayout::Run(int width, int height) {
    // Raised before any visit, because Visit stamps the number on each rectangle and IsLaidOut
    // compares against it.
    ++_passCount;
    _canvases.clear();
    _items.clear();
    _roots.clear();
    for (Canvas* c : Canvas::Enabled()) {
        if (!c->IsActive()) continue;
        // A canvas inside another is laid out as part of it.
        if (InsideCanvas(c->Object())) continue;
        _roots.push_back(c);
    }
    // By sorting order, ties in the order found; an insertion sort, since a stable sort would allocate.
    for (size_t i = 1; i < _roots.size(); ++i)
        for (size_t j = i; j > 0 && _roots[j]->sortingOrder < _roots[j - 1]->sortingOrder; --j)
            std::swap(_roots[j], _roots[j - 1]);
    for (Canvas* c : _roots) {
        CanvasPass pass;
        pass.canvas = c;
        if (c->space == CanvasSpace::Screen) {
            pass.scale = ScreenScale(c->referenceSize, width, height);
            pass.size = Vec2(static_cast<float>(width), static_cast<float>(height)) / pass.scale;
        } else {
            pass.size = c->referenceSize;
        }
        pass.firstItem = static_cast<int>(_items.size());
        State root;
        root.rect = {0, 0, pass.size.x, pass.size.y};
        int index = static_cast<int>(_canvases.size());
        // Must be in the list before the visit, which looks the canvas up by this index.
        _canvases.push_back(pass);
        // The root rectangle is also passed as the placed one, so a LayoutRect on the canvas
        // object fills the canvas instead of following its own anchors.
        Visit(c->Object(), root, &root.rect, index, 0);
        // The range is half open; a canvas that draws nothing has equal ends.
        _canvases.back().endItem = static_cast<int>(_items.size());
    }
}

// Places the object first, then folds in its CanvasGroup, lists its graphics and finally visits
// its children. Later steps read the state that earlier ones changed, so the order matters. An
// inactive object ends the descent, and its whole subtree keeps the results of an older pass.
void CanvasLayout::Visit(SceneObject& object, const State& parent, const Rect* placed, int canvas,
                         size_t depth) {
    if (!object.ActiveSelf()) return;
    State s = parent;
    // The first of each kind, as GetComponent finds them. The role says what the component is, so the
    // casts down are sound.
    LayoutRect* lr = nullptr;
    LayoutGroup* group = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    uint8_t roles = 0;
    for (const auto& component : object.Components()) {
        const uint8_t role = RoleOf(*component);
        if ((role & kRect) && !lr) lr = static_cast<LayoutRect*>(component.get());
        if ((role & kGroup) && !group) group = static_cast<LayoutGroup*>(component.get());
        if ((role & kCanvasGroup) && !canvasGroup) canvasGroup = static_cast<CanvasGroup*>(component.get());
        roles |= role;
    }
    // With its group disabled, the children fall back to their own anchors.
    if (group && !group->Enabled()) group = nullptr;
    if (_scratch.size() <= depth) _scratch.resize(depth + 1);
    Scratch& scratch = _scratch[depth];

    // Children a group places, and their sizes.
    scratch.placed.clear();
    scratch.sizes.clear();
    if (group) {
        for (const auto& child : object.Children()) {
            if (!child->ActiveSelf()) continue;
            LayoutRect* cr = child->GetComponent<LayoutRect>();
            if (!cr || cr->ignoreLayout) continue;
            // Kept in child order, which lets the loop at the end match children to rectangles
            // with one running index.
            scratch.placed.push_back(child.get());
            scratch.sizes.push_back(cr->size);
        }
        scratch.rects.resize(scratch.sizes.size());
    }

    if (lr) {
        if (placed) {
            s.rect = *placed;
        } else {
            s.rect = lr->Place(parent.rect);
            // Only a rectangle that places itself can fit its content; one placed by a group above
            // keeps the size it was given.
            if (group && group->fitContent) {
                // The group's extent along its fitted side becomes what its children need.
                Vec2 need = group->Arrange(s.rect, scratch.sizes, scratch.rects);
                Vec2 axes = group->FitAxes();
                Vec2 span = (lr->anchorMax - lr->anchorMin) * Vec2(parent.rect.width, parent.rect.height);
                // Place adds size to the span between the anchors, so the span is taken off here:
                // a need of 300 over a span of 200 stores 100, and placing again gives 300.
                if (axes.x > 0) lr->size.x = need.x - span.x;
                if (axes.y > 0) lr->size.y = need.y - span.y;
                s.rect = lr->Place(parent.rect);
            }
        }
        Vec3 scale = object.LocalScale();
        float turn = object.LocalEuler().z;
        float feedback = lr->_feedbackScale;
        if (scale.x != 1 || scale.y != 1 || turn != 0 || feedback != 1) {
            Vec2 pivot = s.rect.Min() + lr->pivot * Vec2(s.rect.width, s.rect.height);
            // The parent's matrix stands on the left, so the object's own scale and turn apply
            // first and those of its ancestors after.
            s.toCanvas = parent.toCanvas * AboutPivot(pivot, Vec2(scale) * feedback, turn);
        }
        lr->_rect = s.rect;
        // Lower left, lower right, upper right, upper left. LayoutRect::ShareAt depends on this
        // order for its two edges.
        Vec2 c[4] = {s.rect.Min(),
                     {s.rect.x + s.rect.width, s.rect.y},
                     s.rect.Max(),
                     {s.rect.x, s.rect.y + s.rect.height}};
        for (int i = 0; i < 4; ++i) lr->_corners[i] = Identity(s.toCanvas) ? c[i] : Apply(s.toCanvas, c[i]);
        lr->_canvas = _canvases[static_cast<size_t>(canvas)].canvas;
        lr->_pass = _passCount;
        lr->_placedPosition = lr->position;
    }

    if (CanvasGroup* g = canvasGroup; g && g->Enabled()) {
        // Ignoring the parents replaces the inherited values; otherwise alphas multiply, so 0.5
        // inside 0.5 gives 0.25, and one refusal anywhere above is enough.
        if (g->ignoreParentGroups) {
            s.alpha = g->alpha;
            s.interactable = g->interactable;
            s.blocks = g->blocksTouches;
        } else {
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocks = s.blocks && g->blocksTouches;
        }
    }
    if (lr && Application::devMode && s.rect.width > 0 && (s.rect.width < 120 || s.rect.height < 120)) {
        // Fingers miss smaller targets; said once per object, in development only.
        if (object.GetComponent<Selectable>()) {
            static std::set<std::string> told;
            if (told.insert(object.Path()).second)
                Log::Warning("'{}' is {:.0f} x {:.0f} canvas units; a touch target needs 120 each way",
                             object.Path(), s.rect.width, s.rect.height);
        }
    }
    // Stored after the group is folded in, so a CanvasGroup also affects the object it sits on.
    if (lr) {
        lr->_alpha = s.alpha;
        lr->_interactable = s.interactable;
        lr->_blocks = s.blocks;
    }

    // Graphics are listed before the children are visited, so children draw over their parent.
    for (const auto& component : object.Components()) {
        if (!(roles & (kImage | kText | kRig))) break;
        const uint8_t role = RoleOf(*component);
        if (!(role & (kImage | kText | kRig)) || !component->Enabled()) continue;
        auto* image = role & kImage ? static_cast<CanvasImage*>(component.get()) : nullptr;
        auto* text = role & kText ? static_cast<CanvasText*>(component.get()) : nullptr;
        auto* rig = role & kRig ? static_cast<CanvasRig*>(component.get()) : nullptr;
        CanvasItem item;
        item.object = &object;
        item.image = image;
        item.text = text;
        item.rig = rig;
        item.rect = s.rect;
        item.toCanvas = s.toCanvas;
        // The tint belongs to this object alone, while alpha has gathered the groups above.
        item.tint = lr ? lr->_tint : Colors::White;
        item.alpha = s.alpha;
        item.touchable = (image ? image->touchable : text ? text->touchable : rig->touchable) && s.blocks;
        item.clipped = s.clipped;
        item.clip = s.clip;
        item.canvas = canvas;
        _items.push_back(item);
    }

    // Clipping goes into a copy for the children, so the object's own graphics are not cut by it.
    State below = s;
    if (lr && lr->clipChildren) {
        Vec2 lo = lr->_corners[0], hi = lr->_corners[0];
        for (Vec2 p : lr->_corners) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // The clip is the upright box around the corners: a square of side 100 turned by 45
        // degrees clips to about 141 x 141. Nested clips intersect.
        Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        below.clip = s.clipped ? Intersect(s.clip, box) : box;
        below.clipped = true;
    }

    // Arranged on the final rectangle, since any call made while fitting used the size from before
    // the fit.
    if (group) group->Arrange(s.rect, scratch.sizes, scratch.rects);
    // Deeper visits reuse deeper scratch only, so these stay valid through the loop.
    size_t next = 0;
    for (const auto& child : object.Children()) {
        const Rect* childPlaced = nullptr;
        // Indexed by depth each time because a deeper visit may grow _scratch and leave the
        // `scratch` reference dangling. The rectangles' own storage survives that move, so
        // childPlaced stays valid.
        if (next < _scratch[depth].placed.size() && _scratch[depth].placed[next] == child.get())
            childPlaced = &_scratch[depth].rects[next++];
        Visit(*child, below, childPlaced, canvas, depth + 1);
    }
}

// The returned item points into the list of the current pass, so it must not be kept across the
// next Run.
std::optional<CanvasHit> CanvasLayout::HitTest(Vec2 screen) const {
    for (auto pass = _canvases.rbegin(); pass != _canvases.rend(); ++pass) {
        Vec2 p = screen / pass->scale;
        float scale = pass->scale;
        if (pass->canvas->space != CanvasSpace::Screen) {
            std::optional<WorldPoint> w = worldPoint ? worldPoint(*pass->canvas, screen) : std::nullopt;
            if (!w) continue;
            p = w->canvas;
            scale = w->scale;
        }
        for (int i = pass->endItem - 1; i >= pass->firstItem; --i) {
            const CanvasItem& item = _items[static_cast<size_t>(i)];
            if (!item.touchable) continue;
            // The clip is in canvas units and is tested with the canvas point; the item's
            // rectangle needs the point mapped back through its transform.
            if (item.clipped && !item.clip.Contains(p)) continue;
            Vec2 local = p;
            if (!Identity(item.toCanvas)) {
                // An item scaled to almost nothing has no usable inverse and cannot be hit.
                if (std::abs(glm::determinant(item.toCanvas)) < 1e-8f) continue;
                local = Apply(glm::inverse(item.toCanvas), p);
            }
            if (item.rect.Contains(local)) return CanvasHit{&item, pass->canvas, p, scale};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> CanvasLayout::ToCanvas(const Canvas& canvas, Vec2 screen) const {
    if (canvas.space == CanvasSpace::Screen) return screen / canvas.ScaleFactor();
    if (!worldPoint) return std::nullopt;
    if (auto w = worldPoint(canvas, screen)) return w->canvas;
    return std::nullopt;
}
