#include "ui/settings/UI_ButtonStyleSwitch.h"

#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"

void UI_ButtonStyleSwitch::Describe(Type<UI_ButtonStyleSwitch>& type) {
    type.FIELD(Gradient).FIELD(Line).FIELD(Fill).FIELD(Icon).FIELD(TextField).FIELD(Purple).FIELD(Blue);
    type.FIELD(Purple_alpha).FIELD(Blue_alpha).ACTION(SetHighlight);
}

void UI_ButtonStyleSwitch::SetHighlight(bool _on) {
    Color c = _on ? Purple : Blue;
    if (CanvasImage* line = Line.Get()) line->color = c;
    if (CanvasImage* icon = Icon.Get()) icon->color = c;
    if (CanvasText* text = TextField.Get()) text->color = c;
}
