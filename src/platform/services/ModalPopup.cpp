/*
 * Keeps at most one dialog on show and runs its callbacks. A dialog is taken down before its
 * callback runs, so that callback may show the next one. A press runs the button's action, Dismiss
 * the listener, and Clear neither.
 */
#include "platform/ModalPopup.h"

#include <memory>

namespace {
std::unique_ptr<ModalPopup>& Shown() {
    static std::unique_ptr<ModalPopup> shown;
    return shown;
}
/// Takes the dialog off the screen and hands it over, so whatever it runs may show the next one.
std::unique_ptr<ModalPopup> TakeShown() {
    auto popup = std::move(Shown());
    ModalPopup::shownTitle.clear();
    return popup;
}
}  // namespace

void ModalPopup::Describe(Type<ModalPopup>& type) {
    type.FIELD(shownTitle).FIELD(shownCount).ACTION(Press).ACTION(PressLabel).ACTION(Dismiss);
}

ModalPopup& ModalPopup::AddAction(std::string label, std::function<void()> action) {
    _buttons.push_back({std::move(label), std::move(action)});
    return *this;
}

ModalPopup& ModalPopup::SetDismissListener(std::function<void()> listener) {
    _onDismiss = std::move(listener);
    return *this;
}

void ModalPopup::Show() const {
    // Copied before Dismiss, which would destroy this object if it is the dialog on show.
    auto copy = std::make_unique<ModalPopup>(*this);
    Dismiss();
    shownTitle = copy->_title;
    // Counts every showing, so the view can tell a new dialog from the last even when the titles
    // match.
    ++shownCount;
    Shown() = std::move(copy);
}

const ModalPopup* ModalPopup::Current() { return Shown().get(); }

bool ModalPopup::Press(int index) {
    if (!Shown() || index < 0 || index >= Shown()->ButtonCount()) return false;
    // The local pointer keeps the dialog, and so the action, alive while it runs.
    auto popup = TakeShown();
    if (auto& action = popup->_buttons[static_cast<size_t>(index)].action) action();
    return true;
}

bool ModalPopup::PressLabel(const std::string& label) {
    if (!Shown()) return false;
    // Of buttons with the same label, the first is pressed.
    for (int i = 0; i < Shown()->ButtonCount(); ++i)
        if (Shown()->ButtonLabel(i) == label) return Press(i);
    return false;
}

bool ModalPopup::Dismiss() {
    if (!Shown()) return false;
    auto popup = TakeShown();
    if (popup->_onDismiss) popup->_onDismiss();
    return true;
}

void ModalPopup::Clear() { TakeShown(); }
