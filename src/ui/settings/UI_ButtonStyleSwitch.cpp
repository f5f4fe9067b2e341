/*
 * Recolours the line, icon and text of a button, either on a direct SetHighlight call or by
 * comparing the toggle with the state last shown each frame. Without a toggle the last direct call
 * stands.
 */
#include "ui/settings/UI_ButtonStyleSwitch.h"

#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"

void UI_ButtonStyleSwitch::Describe(Type<UI_ButtonStyleSwitch>& type) {
    type.FIELD(Gradient).FIELD(Line).FIELD(Fill).FIELD(Icon).FIELD(TextField).FIELD(Purple).FIELD(Blue);
    type.FIELD(Purple_alpha).FIELD(Blue_alpha).FIELD(toggle).ACTION(SetHighlight);
}

void UI_ButtonStyleSwitch::SetHighlight(bool _on) {
    Color c = _on ? Purple : Blue;
    if (CanvasImage* line = Line.Get()) line->color = c;
    if (CanvasImage* icon = Icon.Get()) icon->color = c;
    if (CanvasText* text = TextField.Get()) text->color = c;
}

// -1 matches neither 0 nor 1, so the first frame after enabling paints the toggle's state even if
// it has not changed.
void UI_ButtonStyleSwitch::OnEnabled() { _shown = -1; }

// A toggle shown from the save changes quietly, without an event: the state is read each frame.
void UI_ButtonStyleSwitch::OnFrame() {
    Toggle* t = toggle.Get();
    if (!t || static_cast<int>(t->isOn) == _shown) return;
    _shown = t->isOn ? 1 : 0;
    SetHighlight(t->isOn);
}
