#pragma once
// Shows the dialog on screen: a screen canvas above every other, with a shade over the game, the kit's
// paper panel holding the title, the message (or a board's table of scores) and a row of kit buttons.
// The shade takes every touch that begins while the dialog shows, so neither the game nor a canvas
// beneath hears one: a tap on it dismisses the dialog, a press released on a button presses it. The
// dialog pops in and fades out on real time, so it moves while the game is paused as well.
#include <vector>

#include "platform/Ref.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class LayoutRect;
class ModalPopup;
class SceneObject;

class ModalPopupView {
public:
    /// At the start of the frame, after the canvas has handed out the touches: the back key, fingers
    /// that were down before the dialog came (the game stops hearing them), and a dialog that a press
    /// has just replaced.
    void HandleInput();
    /// Before drawing: builds, fills, animates or hides the canvas.
    void Update();
    /// The dialog's canvas while it shows or fades out, else null.
    SceneObject* Root() const;

    // Canvas units. The panel fits a 4:3 screen, which is 1440 units wide.
    static constexpr float PanelWidth = 1200;
    static constexpr float PanelHeight = 640;
    /// With a board's table, room for GameServices::BoardLength rows.
    static constexpr float BoardHeight = 800;
    static constexpr float ButtonHeight = 140;
    // Real seconds.
    static constexpr float AppearSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.14f;

private:
    void Sync();
    void Build();
    void Fill(const ModalPopup& popup);
    void AddButton();
    void AddRow();
    void Animate(float seconds);
    void Press(int index);
    void DismissByShade();

    Ref<SceneObject> _root, _panel, _table;
    Ref<CanvasGroup> _group;
    Ref<LayoutRect> _panelRect, _messageRect, _tableRect;
    Ref<CanvasText> _title, _message;
    std::vector<Ref<Button>> _buttons;  // kept for the next dialog; those it does not need are off
    std::vector<Ref<CanvasText>> _buttonLabels;
    struct Row {
        Ref<SceneObject> object;
        Ref<CanvasText> rank, player, date, score;
    };
    std::vector<Row> _rows;
    int _shown = -1;      // ModalPopup::shownCount of the dialog filled in; -1 while none shows
    float _age = 0;       // real seconds since it came up
    float _closing = -1;  // real seconds into the fade out; negative when not fading
};
