#include "platform/services/ModalPopupView.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/ModalPopup.h"
#include "platform/Project.h"
#include "platform/RichTextLabel.h"
#include "platform/SpriteRenderer.h"

namespace {
const Color kInk = Colors::Hex("#2a2244");
const Color kPaper = Colors::Hex("#fff8ec");
const Color kBrass = Colors::Hex("#e59a3c");

SpriteRenderer* Block(SceneObject& parent, const char* name, Sprite* sprite, Color color, int order) {
    auto* r = parent.CreateChild(name)->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->color = color;
    const auto& layers = ProjectSettings::Get().sortingLayers;
    r->sortingLayer = layers.empty() ? std::string("Default") : layers.back();
    r->sortingOrder = order;
    return r;
}

RichTextLabel* Label(SceneObject& parent, const char* name, const std::string& text, Color color, int order) {
    auto* l = parent.CreateChild(name)->AddComponent<RichTextLabel>();
    l->text = text;
    l->color = color;
    l->align = TextAlign::Center;
    l->verticalAlign = TextVerticalAlign::Middle;
    l->autoSize = true;
    const auto& layers = ProjectSettings::Get().sortingLayers;
    l->sortingLayer = layers.empty() ? std::string("Default") : layers.back();
    l->sortingOrder = order;
    return l;
}

/// Puts a block over `r` (view units, scaled by `unit` world units) at depth step `z`.
void Place(SceneObject& o, const Rect& r, float unit, float aspect, float z) {
    const Vec2 c = r.Center();
    o.SetLocalPosition({(c.x - aspect * 0.5f) * unit, (c.y - 0.5f) * unit, z});
    o.SetLocalScale({r.width * unit, r.height * unit, 1});
}

void PlaceLabel(RichTextLabel& l, const Rect& r, float unit, float aspect, float maxEm) {
    const Vec2 c = r.Center();
    l.Object().SetLocalPosition({(c.x - aspect * 0.5f) * unit, (c.y - 0.5f) * unit, 0});
    l.size = {r.width * unit, r.height * unit};
    l.maxSize = maxEm * unit;
    l.minSize = maxEm * unit * 0.3f;
}

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
}  // namespace

ModalPopupView::ModalPopupView() {
    _blank.name = "dialog";
    _blank.pixels = {0, 0, 1, 1};
    _blank.pixelsPerUnit = 1;
}

ModalPopupView::Layout ModalPopupView::LayoutFor(float aspect, int buttonCount) {
    Layout l;
    const float width = std::min(aspect * 0.9f, 1.3f), height = 0.64f;
    l.panel = {(aspect - width) * 0.5f, (1 - height) * 0.5f, width, height};
    const float margin = 0.05f;
    l.title = {l.panel.x + margin, l.panel.y + height - margin - 0.11f, width - 2 * margin, 0.11f};
    // Buttons 0.13 tall: above the smallest touch target at every aspect.
    const int n = std::max(buttonCount, 1);
    const float gap = 0.04f, buttonHeight = 0.13f;
    const float buttonWidth = std::min((width - 2 * margin - gap * (n - 1)) / n, 0.5f);
    const float rowWidth = buttonWidth * n + gap * (n - 1);
    for (int i = 0; i < buttonCount; ++i)
        l.buttons.push_back({l.panel.x + (width - rowWidth) * 0.5f + i * (buttonWidth + gap),
                             l.panel.y + margin, buttonWidth, buttonHeight});
    const float messageBottom = l.panel.y + margin + buttonHeight + 0.03f;
    l.message = {l.panel.x + margin, messageBottom, width - 2 * margin, l.title.y - 0.02f - messageBottom};
    return l;
}

void ModalPopupView::HandleInput() {
    const ModalPopup* popup = ModalPopup::Current();
    if (!popup) {
        _finger = -1;
        return;
    }
    // Every touch is the dialog's: nothing behind it hears any.
    int ids[16];
    int count = 0;
    for (const Touch& t : Input::Touches())
        if (count < 16) ids[count++] = t.fingerId;
    for (int i = 0; i < count; ++i) Input::ClaimTouch(ids[i]);

    const float height = static_cast<float>(std::max(1, Screen::height));
    const float aspect = static_cast<float>(Screen::width) / height;
    const Layout layout = LayoutFor(aspect, popup->ButtonCount());
    for (const Touch& t : Input::AllTouches()) {
        const Vec2 p = t.position / height;
        if (t.phase == TouchPhase::Began && _finger < 0) {
            _finger = t.fingerId;
            _pressed = Inside(layout.panel, p) ? -2 : -1;
            for (size_t i = 0; i < layout.buttons.size(); ++i)
                if (Inside(layout.buttons[i], p)) _pressed = static_cast<int>(i);
        } else if (t.fingerId == _finger &&
                   (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
            const int pressed = _pressed;
            _finger = -1;
            if (t.phase == TouchPhase::Canceled) continue;
            if (pressed >= 0 && Inside(layout.buttons[static_cast<size_t>(pressed)], p)) {
                ModalPopup::Press(pressed);
                return;  // the dialog is gone, or another has come
            }
            if (pressed == -1 && !Inside(layout.panel, p)) {
                ModalPopup::Dismiss();
                return;
            }
        }
    }
}

void ModalPopupView::Clear() {
    if (SceneObject* root = _root.Get()) root->Destroy();
    _root.Reset();
    _buttons.clear();
    _buttonEdges.clear();
    _buttonLabels.clear();
    _shown = -1;
}

void ModalPopupView::Build(SceneObject& camera) {
    Clear();
    const ModalPopup& popup = *ModalPopup::Current();
    SceneObject* root = camera.CreateChild("Dialog");
    _root = root;
    _shade = Block(*root, "Shade", &_blank, Color(kInk.r, kInk.g, kInk.b, 0.55f), 32700);
    _outline = Block(*root, "Outline", &_blank, kInk, 32701);
    _panel = Block(*root, "Panel", &_blank, kPaper, 32702);
    _title = Label(*root, "Title", popup.Title(), kInk, 32704);
    _message = Label(*root, "Message", popup.Message(), kInk, 32704);
    _message->wrap = true;
    for (int i = 0; i < popup.ButtonCount(); ++i) {
        _buttonEdges.emplace_back(Block(*root, "Button Edge", &_blank, kInk, 32703));
        _buttons.emplace_back(Block(*root, "Button", &_blank, kBrass, 32704));
        _buttonLabels.emplace_back(Label(*root, "Button Label", popup.ButtonLabel(i), kInk, 32705));
    }
    _shown = ModalPopup::shownCount;
}

void ModalPopupView::Update() {
    const ModalPopup* popup = ModalPopup::Current();
    Camera* camera = Camera::Main();
    if (!popup || !camera) {
        if (_root) Clear();
        return;
    }
    SceneObject* root = _root.Get();
    if (_shown != ModalPopup::shownCount || !root || root->Parent() != &camera->Object()) {
        Build(camera->Object());
        root = _root.Get();
    }
    // Just past the near plane, in front of the world; one view unit is the view's height there.
    const CameraView view = camera->View();
    const float distance = std::max(view.nearClip * 1.5f, 0.04f);
    const float unit = view.orthographic ? view.orthographicSize * 2 : view.ViewHeightAt(distance);
    const float aspect = view.Aspect();
    const Vec3 scale = camera->Object().LossyScale();
    root->SetLocalScale({1 / std::max(std::abs(scale.x), 1e-4f), 1 / std::max(std::abs(scale.y), 1e-4f), 1});
    root->SetLocalPosition({0, 0, distance / std::max(std::abs(scale.z), 1e-4f)});

    const Layout layout = LayoutFor(aspect, popup->ButtonCount());
    Place(_shade->Object(), {-0.2f, -0.2f, aspect + 0.4f, 1.4f}, unit, aspect, 0);
    Place(_outline->Object(), Grown(layout.panel, 0.006f), unit, aspect, 0);
    Place(_panel->Object(), layout.panel, unit, aspect, 0);
    PlaceLabel(*_title, layout.title, unit, aspect, 0.075f);
    PlaceLabel(*_message, layout.message, unit, aspect, 0.05f);
    for (size_t i = 0; i < _buttons.size() && i < layout.buttons.size(); ++i) {
        const bool held = _finger >= 0 && _pressed == static_cast<int>(i);
        const Rect r = held ? Grown(layout.buttons[i], -0.006f) : layout.buttons[i];
        Place(_buttonEdges[i]->Object(), Grown(r, 0.005f), unit, aspect, 0);
        Place(_buttons[i]->Object(), r, unit, aspect, 0);
        PlaceLabel(*_buttonLabels[i], Grown(r, -0.015f), unit, aspect, 0.055f);
    }
}
