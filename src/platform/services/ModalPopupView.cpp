#include "platform/services/ModalPopupView.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/LayoutGroup.h"
#include "platform/ModalPopup.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/services/Overlay.h"

using namespace Overlay;

namespace {
// Canvas units inside the panel: room for the kit panel's outline and rounded corners.
constexpr float kSide = 80;
constexpr float kTop = 190;  // down to the message, under the title and its rule
constexpr float kButtonsBottom = 66;
constexpr float kBottom = kButtonsBottom + ModalPopupView::ButtonHeight + 34;  // up to the message
constexpr float kBottomNoButtons = 70;
constexpr float kButtonGap = 40;
constexpr float kRowGap = 6;
constexpr float kTableSide = kSide - 20;
constexpr float kScreenMargin = 40;  // kept free around the panel on any screen

const Color kStripe = Colors::Hex("#f3e4c8");
const Color kMuted = Colors::Hex("#6f6588");

/// Spans the parent between insets (canvas units) from its left, bottom, right and top.
void Inset(LayoutRect& r, float left, float bottom, float right, float top) {
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.size = {-(left + right), -(bottom + top)};
    r.position = {(left - right) / 2, (bottom - top) / 2};
}

/// A text over the height of its row, `left` and `right` units in from the row's sides.
CanvasText* RowText(SceneObject& row, const char* name, float left, float right, float size, Color color,
                    TextAlign align) {
    SceneObject* o = CreateItem(row, name, {0, 0}, {1, 1}, {0, 0});
    Inset(*o->GetComponent<LayoutRect>(), left, 4, right, 4);
    return AddText(*o, size * 0.6f, size, color, align);
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

/// Slight overshoot, then settles: the panel's pop as it comes up.
float EaseOutBack(float t) {
    const float c = 1.7f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

SceneObject* ModalPopupView::Root() const {
    SceneObject* root = _root.Get();
    return root && root->ActiveSelf() ? root : nullptr;
}

void ModalPopupView::HandleInput() {
    Sync();
    if (!ModalPopup::Current()) return;
    // The back key closes the dialog, and the game must not also act on it (and, say, pause).
    for (Key back : {Key::Escape, Key::Back})
        if (Input::GetKeyDown(back)) {
            Input::ConsumeKey(Key::Escape);
            Input::ConsumeKey(Key::Back);
            ModalPopup::Dismiss();
            Sync();
            break;
        }
    // The canvas has claimed what began on the shade; this takes the fingers that were already down on
    // the game when the dialog came, so that a held thrust lets go.
    if (ModalPopup::Current())
        for (const Touch& t : Input::AllTouches()) Input::ClaimTouch(t.fingerId);
}

void ModalPopupView::Update() {
    Sync();
    Animate(Time::unscaledDeltaTime);
}

void ModalPopupView::Sync() {
    const ModalPopup* popup = ModalPopup::Current();
    if (popup && _shown != ModalPopup::shownCount) {
        if (!_root || !_group || !_panel) Build();
        Fill(*popup);
        _shown = ModalPopup::shownCount;
        _age = 0;
        _closing = -1;
        _root->SetActive(true);
        _group->interactable = true;
        _group->blocksTouches = true;
    } else if (!popup && _shown >= 0) {
        // Gone: touches go through at once, while the panel fades.
        _shown = -1;
        _closing = 0;
        if (CanvasGroup* group = _group.Get()) {
            group->interactable = false;
            group->blocksTouches = false;
        }
    }
}

void ModalPopupView::Build() {
    if (SceneObject* old = _root.Get()) old->Destroy();
    _buttons.clear();
    _buttonLabels.clear();
    _rows.clear();

    SceneObject* root = CreateCanvas("Dialog", DialogOrder);
    _root = root;
    _group = root->AddComponent<CanvasGroup>();

    SceneObject* shade = CreateItem(*root, "Shade", {0, 0}, {1, 1}, {0, 0});
    AddBlock(*shade, Color(Ink.r, Ink.g, Ink.b, 0.6f), true);
    auto* dismiss = shade->AddComponent<Button>();
    dismiss->pressScale = 1;
    dismiss->pressedTint = Colors::White;
    dismiss->onClick.listeners.Add(
        this, [this] { DismissByShade(); }, dismiss);

    // A sibling after the shade, so that a touch on the panel stops there and dismisses nothing.
    SceneObject* panel = CreateItem(*root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {PanelWidth, PanelHeight});
    _panel = panel;
    _panelRect = panel->GetComponent<LayoutRect>();
    AddKitImage(*panel, PanelSprite, Colors::White, true);

    SceneObject* title = CreateItem(*panel, "Title", {0, 1}, {1, 1}, {-2 * kSide, 100}, {0, -52}, {0.5f, 1});
    _title = AddText(*title, 40, 76, Ink);
    SceneObject* rule = CreateItem(*panel, "Rule", {0.5f, 1}, {0.5f, 1}, {150, 8}, {0, -164}, {0.5f, 1});
    AddBlock(*rule, Brass, false);

    SceneObject* message = CreateItem(*panel, "Message", {0, 0}, {1, 1}, {0, 0});
    _messageRect = message->GetComponent<LayoutRect>();
    _message = AddText(*message, 28, 50, Ink, TextAlign::Center, true);

    SceneObject* table = CreateItem(*panel, "Scores", {0, 0}, {1, 1}, {0, 0});
    _table = table;
    _tableRect = table->GetComponent<LayoutRect>();
    auto* column = table->AddComponent<ColumnLayout>();
    column->spacing = kRowGap;
    column->stretchChildren = true;
    column->childAlignment = ChildAlignment::UpperCenter;
    for (int i = 0; i < GameServices::BoardLength; ++i) AddRow();

    SceneObject* buttons = CreateItem(*panel, "Buttons", {0, 0}, {1, 0}, {-2 * kSide, ButtonHeight},
                                      {0, kButtonsBottom}, {0.5f, 0});
    auto* row = buttons->AddComponent<RowLayout>();
    row->spacing = kButtonGap;
    row->childAlignment = ChildAlignment::MiddleCenter;
}

void ModalPopupView::AddButton() {
    SceneObject* row = _panel->Find("Buttons");
    SceneObject* o = CreateItem(*row, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, ButtonHeight});
    AddKitImage(*o, ButtonSprite, Colors::White, true);
    auto* button = o->AddComponent<Button>();
    const int index = static_cast<int>(_buttons.size());
    button->onClick.listeners.Add(
        this, [this, index] { Press(index); }, button);
    // The kit button stands on a lip 12 units deep: the label sits on the face above it.
    SceneObject* label = CreateItem(*o, "Label", {0, 0}, {1, 1}, {0, 0});
    Inset(*label->GetComponent<LayoutRect>(), 36, 32, 36, 16);
    _buttons.emplace_back(button);
    _buttonLabels.emplace_back(AddText(*label, 28, 52, Ink));
}

void ModalPopupView::AddRow() {
    SceneObject* o = CreateItem(*_table, "Row", {0.5f, 1}, {0.5f, 1}, {0, 64});
    AddBlock(*o, kStripe, false);
    // Columns by their insets from the row's sides; the row is as wide as the fixed panel allows.
    const float w = PanelWidth - 2 * kTableSide;
    Row row;
    row.object = o;
    row.rank = RowText(*o, "Rank", 24, w - 124, 44, Brass, TextAlign::Left);
    row.player = RowText(*o, "Player", 130, w - 580, 44, Ink, TextAlign::Left);
    row.date = RowText(*o, "Date", 580, 300, 34, kMuted, TextAlign::Right);
    row.score = RowText(*o, "Score", w - 280, 28, 44, Ink, TextAlign::Right);
    _rows.push_back(row);
}

void ModalPopupView::Fill(const ModalPopup& popup) {
    const int buttonCount = popup.ButtonCount();
    const bool board = !popup._scores.empty();
    _title->text = Bold(popup.Title());
    _panelRect->size = {PanelWidth, board ? BoardHeight : PanelHeight};
    const float bottom = buttonCount > 0 ? kBottom : kBottomNoButtons;

    _message->Object().SetActive(!board);
    _message->text = popup.Message();
    Inset(*_messageRect, kSide, bottom, kSide, kTop);

    _table->SetActive(board);
    Inset(*_tableRect, kTableSide, bottom, kTableSide, kTop);
    for (size_t i = 0; i < _rows.size(); ++i) {
        Row& row = _rows[i];
        const bool used = i < popup._scores.size();
        row.object->SetActive(used);
        if (!used) continue;
        const auto& score = popup._scores[i];
        row.rank->text = Bold(score.rank);
        row.player->text = score.player;
        row.date->text = score.date;
        row.score->text = Bold(score.score);
        // Every other row striped, from the best down.
        row.object->GetComponent<CanvasImage>()->color.a = i % 2 == 0 ? 1.0f : 0.0f;
    }

    while (static_cast<int>(_buttons.size()) < buttonCount) AddButton();
    const float room = PanelWidth - 2 * kSide;
    const float width =
        buttonCount > 0 ? std::min(420.0f, (room - kButtonGap * float(buttonCount - 1)) / float(buttonCount))
                        : 0.0f;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        Button& button = *_buttons[i];
        SceneObject& o = button.Object();
        const bool used = i < buttonCount;
        o.SetActive(used);
        if (!used) continue;
        const std::string& label = popup.ButtonLabel(i);
        // Named by its label, so the driver's `tap Exit` finds it.
        o.SetName(label.empty() ? std::string("Button") : label);
        o.GetComponent<LayoutRect>()->size = {width, ButtonHeight};
        _buttonLabels[i]->text = Bold(label);
        // The last button is the one to take: brass, as the menus' own.
        o.GetComponent<CanvasImage>()->color =
            i == buttonCount - 1 && buttonCount > 1 ? Colors::Hex("#ffd9a0") : Colors::White;
    }
}

void ModalPopupView::Animate(float seconds) {
    SceneObject* root = _root.Get();
    CanvasGroup* group = _group.Get();
    SceneObject* panel = _panel.Get();
    if (!root || !group || !panel || !root->ActiveSelf()) return;
    // A screen narrower than 4:3 (or a short portrait one) gets the whole panel smaller, rather than a
    // panel cut off at the edges.
    const Vec2 room = root->GetComponent<Canvas>()->Size() - Vec2(2 * kScreenMargin);
    const float fit = std::min({1.0f, room.x / PanelWidth, room.y / _panelRect->size.y});
    float pop = 1;
    if (_closing >= 0) {
        _closing += seconds;
        const float t = std::min(1.0f, _closing / CloseSeconds);
        group->alpha = 1 - EaseOut(t);
        pop = 1 - 0.04f * EaseOut(t);
        if (t >= 1) {
            root->SetActive(false);
            _closing = -1;
        }
    } else {
        _age += seconds;
        const float t = std::min(1.0f, _age / AppearSeconds);
        group->alpha = EaseOut(t);
        pop = 0.9f + 0.1f * EaseOutBack(t);
    }
    panel->SetLocalScale({fit * pop, fit * pop, 1});
}

void ModalPopupView::Press(int index) {
    // Only the dialog drawn: a press on a panel that is already fading out does nothing.
    if (_shown == ModalPopup::shownCount && ModalPopup::Current()) ModalPopup::Press(index);
    Sync();
}

void ModalPopupView::DismissByShade() {
    if (_shown == ModalPopup::shownCount && ModalPopup::Current()) ModalPopup::Dismiss();
    Sync();
}
