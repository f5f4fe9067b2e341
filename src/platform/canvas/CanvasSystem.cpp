#include "platform/canvas/CanvasSystem.h"

#include <fmt/format.h>

#include "platform/Binding.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/Input.h"
#include "platform/LayoutGroup.h"
#include "platform/RenderTarget.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/canvas/WorldCanvasRenderer.h"

void RegisterCanvasTypes() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<LayoutRect>("LayoutRect");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<CanvasImage>("CanvasImage");
    RegisterComponent<CanvasText>("CanvasText");
    RegisterComponent<CanvasRig>("CanvasRig");
    RegisterComponent<WorldCanvasRenderer>("WorldCanvasRenderer");
    RegisterComponent<PointerReceiver>("PointerReceiver");
    RegisterComponent<Selectable>("Selectable");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<LayoutGroup>("LayoutGroup");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<ColumnLayout>("ColumnLayout");
    RegisterComponent<GridLayout>("GridLayout");
}

namespace {
std::vector<Selectable*> AllSelectables(bool includeInactive) {
    std::vector<Selectable*> out;
    for (Scene* scene : Scenes::Open())
        for (const auto& root : scene->Roots()) {
            auto found = root->GetComponentsInChildren<Selectable>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

bool NameMatches(const SceneObject& o, std::string_view name) {
    if (o.Name() == name) return true;
    // "Panel/Play" names the Play below a Panel.
    if (name.find('/') == std::string_view::npos) return false;
    std::string path = o.Path();
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}
}  // namespace

CanvasSystem::CanvasSystem() {
    Canvas::ForgetEnabled();
    _layout.worldPoint = [](const Canvas& canvas, Vec2 screen) -> std::optional<CanvasLayout::WorldPoint> {
        Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        CameraView view = camera->View();
        // Where the line through the screen point meets the canvas's plane, as canvas units.
        auto toCanvas = [&](Vec2 s) -> std::optional<Vec2> {
            Vec3 nearPoint = view.ScreenToWorld({s.x, s.y, view.nearClip});
            Vec3 farPoint = view.ScreenToWorld({s.x, s.y, view.farClip});
            Vec3 a = canvas.Object().InverseTransformPoint(nearPoint);
            Vec3 b = canvas.Object().InverseTransformPoint(farPoint);
            if (std::abs(b.z - a.z) < 1e-6f) return std::nullopt;
            float t = -a.z / (b.z - a.z);
            if (t < 0 || t > 1) return std::nullopt;
            Vec3 local = a + (b - a) * t;
            return Vec2(local) / canvas.worldScale + canvas.referenceSize * 0.5f;
        };
        auto p = toCanvas(screen);
        auto q = toCanvas(screen + Vec2(1, 0));
        if (!p || !q) return std::nullopt;
        float unitsPerPixel = glm::length(*q - *p);
        return CanvasLayout::WorldPoint{*p, unitsPerPixel > 0 ? 1 / unitsPerPixel : 1};
    };
    Selectable::soundPlayer = nullptr;
    // The driver asks between frames, after the frame's destructions: lay out afresh, since the last
    // layout may still list objects that are gone.
    Binding::AddTapLocator([this](std::string_view name, std::string& why) -> std::optional<Vec2> {
        Layout();
        std::string first;
        for (Selectable* s : AllSelectables(true)) {
            if (!NameMatches(s->Object(), name)) continue;
            std::string reason;
            if (auto p = TapPoint(*s, reason)) return p;
            if (first.empty()) first = reason;
        }
        why = first.empty() ? fmt::format("no button, toggle or slider is named '{}'", name) : first;
        return std::nullopt;
    });
    Binding::AddPressableLister([this](std::vector<Vec2>& out) {
        Layout();
        std::string why;
        for (Selectable* s : AllSelectables(false))
            if (auto p = TapPoint(*s, why)) out.push_back(*p);
    });
    Binding::AddStat("ui draws", [this] { return static_cast<long long>(_painter.DrawCalls()); });
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Layout() {
    _layout.Run(Screen::width, Screen::height);
    _laidOutGone = Referable::GoneCount();
    _laidOutWidth = Screen::width;
    _laidOutHeight = Screen::height;
}

void CanvasSystem::BeginFrame() {
    // Fingers that are only held (or dragged) are told by the layout the last frame drew with (or one
    // made after it, between frames): it is what the player sees, and it is whole while nothing has
    // gone and the window is the same. A press or a release, which may click, is told by a layout
    // made now, and so is every touch after a frame that did not draw.
    bool pressOrRelease = false;
    for (const Touch& t : Input::AllTouches())
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            pressOrRelease = true;
    if (pressOrRelease || !_laidOutSinceTouches || _laidOutGone != Referable::GoneCount() ||
        _laidOutWidth != Screen::width || _laidOutHeight != Screen::height)
        Layout();
    _laidOutSinceTouches = false;
    _drawLayoutDone = false;
    _pointers.Run(_layout);
}

void CanvasSystem::LayoutForDrawing() {
    if (_drawLayoutDone) return;
    Layout();
    _drawLayoutDone = true;
    _laidOutSinceTouches = true;
}

void CanvasSystem::SubmitWorld(const Canvas& canvas, RenderPass& pass) {
    // The cameras draw before the screen canvases: what the frame changed must be laid out first.
    LayoutForDrawing();
    for (const CanvasPass& c : _layout.Canvases())
        if (c.canvas == &canvas) _painter.SubmitWorld(_layout, c, pass);
}

void CanvasSystem::Draw() {
    LayoutForDrawing();
    _drawLayoutDone = false;
    App& app = App::Current();
    if (!app.Options().graphics || !app.drawEnabled) return;
    // Over whatever the cameras drew.
    RenderTarget::BindScreen(Screen::width, Screen::height);
    _painter.DrawScreen(_layout, Screen::width, Screen::height);
    // One shader a frame built ahead of need, as the cameras' queue does.
    if (!_warm) _warm = !_painter.WarmUp();
}

std::optional<Vec2> CanvasSystem::TapPoint(const Selectable& target, std::string& why) const {
    const SceneObject& object = target.Object();
    std::string path = object.Path();
    LayoutRect* rect = object.GetComponent<LayoutRect>();
    if (!target.IsActive()) {
        why = fmt::format("'{}' is hidden (switched off)", path);
        return std::nullopt;
    }
    if (!rect || !rect->IsLaidOut() || !rect->GetCanvas()) {
        why = fmt::format("'{}' is not on an active canvas", path);
        return std::nullopt;
    }
    if (rect->GroupAlpha() < 0.01f) {
        why = fmt::format("'{}' is hidden (faded out)", path);
        return std::nullopt;
    }
    if (!target.IsInteractable()) {
        why = fmt::format("'{}' is not interactable", path);
        return std::nullopt;
    }
    Vec2 p = rect->ScreenCenter();
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width) ||
        p.y > static_cast<float>(Screen::height)) {
        why = fmt::format("'{}' is off the screen", path);
        return std::nullopt;
    }
    auto hit = _layout.HitTest(p);
    if (!hit) {
        why = fmt::format("'{}' takes no touches there", path);
        return std::nullopt;
    }
    for (const SceneObject* o = hit->item->object; o; o = o->Parent())
        if (o == &object) return p;
    why = fmt::format("'{}' is covered by '{}'", path, hit->item->object->Path());
    return std::nullopt;
}
