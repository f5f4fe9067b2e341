#pragma once
// A dialog over the game: a title, a message and a row of buttons on a paper panel, on a screen canvas
// above every other. One is shown at a time; the game does not pause for it, but neither the game nor
// any canvas beneath hears a touch while it shows, and the back key closes it as Dismiss does. A button
// runs its action after the dialog has closed (so an action may show another); a touch outside the
// panel, or Dismiss, closes it and runs the dismiss listener.
//
//   ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
//   leave.AddAction("Exit", [] { Application::MoveToBackground(); });
//   leave.AddAction("Stay!", [] { Log::Info("stayed"); });
//   leave.SetDismissListener([] { Log::Info("dismiss listener"); });
//   leave.Show();
#include <functional>
#include <string>
#include <vector>

#include "platform/Type.h"

class ModalPopup {
public:
    static void Describe(Type<ModalPopup>& type);

    ModalPopup() = default;
    ModalPopup(std::string title, std::string message)
        : _title(std::move(title)), _message(std::move(message)) {}
    ModalPopup& AddAction(std::string label, std::function<void()> action);
    ModalPopup& SetDismissListener(std::function<void()> listener);
    /// Shows a copy of this dialog; one already shown is dismissed first.
    void Show() const;

    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    int ButtonCount() const { return static_cast<int>(_buttons.size()); }
    const std::string& ButtonLabel(int index) const { return _buttons.at(static_cast<size_t>(index)).label; }

    /// The dialog on screen, or null.
    static const ModalPopup* Current();
    /// Presses a button of the dialog on screen by its index; false when there is no such button.
    static bool Press(int index);
    /// Presses the button labelled `label`.
    static bool PressLabel(const std::string& label);
    /// As the back key does; false when no dialog is shown.
    static bool Dismiss();
    /// Closes without running anything (the app is ending).
    static void Clear();

    /// For the driver: the title of the dialog on screen, empty when none.
    static inline std::string shownTitle;
    /// Counts the dialogs shown, so that a view can tell a new one from the last.
    static inline int shownCount = 0;

private:
    struct Button {
        std::string label;
        std::function<void()> action;
    };
    std::string _title, _message;
    std::vector<Button> _buttons;
    std::function<void()> _onDismiss;

    // A leaderboard board shows its scores as a table in place of the message.
    friend struct GameServices;
    friend class ModalPopupView;
    struct ScoreRow {
        std::string rank, player, date, score;
    };
    std::vector<ScoreRow> _scores;
};
