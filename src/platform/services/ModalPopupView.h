#pragma once
// Shows the dialog on screen: a shade over the world, a paper panel with the title, the message and a
// row of buttons, standing just in front of the main camera. While it shows, every touch is the
// dialog's: a press released on a button presses it, a touch that begins and ends outside the panel
// dismisses it.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

class ModalPopup;
class RichTextLabel;
class SceneObject;
class SpriteRenderer;

class ModalPopupView {
public:
    ModalPopupView();
    /// After input: takes the touches while a dialog shows and acts on them.
    void HandleInput();
    /// With the cameras: builds, places or removes the drawing.
    void Update();

    /// The dialog's parts in view units (the view's height is 1, its width the aspect), from the
    /// lower left.
    struct Layout {
        Rect panel, title, message;
        std::vector<Rect> buttons;
    };
    static Layout LayoutFor(float aspect, int buttonCount);

private:
    void Build(SceneObject& camera);
    void Clear();
    static bool Inside(const Rect& r, Vec2 p) { return r.Contains(p); }

    Sprite _blank;
    int _shown = -1;  // ModalPopup::shownCount of the dialog drawn
    Ref<SceneObject> _root;
    Ref<SpriteRenderer> _shade, _panel, _outline;
    Ref<RichTextLabel> _title, _message;
    std::vector<Ref<SpriteRenderer>> _buttonEdges, _buttons;
    std::vector<Ref<RichTextLabel>> _buttonLabels;
    Layout _layout;
    int _finger = -1;   // the finger that came down, while it is down
    int _pressed = -1;  // the button it came down on; -1 outside the panel, -2 on the panel
};
