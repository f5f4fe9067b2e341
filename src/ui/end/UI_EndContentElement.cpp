/*
 * Fills one result row and sets its two-colour scheme; loadContent also shows the row, and
 * SetActive hides it again through the group's alpha.
 */
#include "ui/end/UI_EndContentElement.h"

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"

void UI_EndContentElement::Describe(Type<UI_EndContentElement>& type) {
    type.FIELD(HeaderText)
        .FIELD(AmountText)
        .FIELD(Icon)
        .FIELD(panelBG)
        .FIELD(amountBG)
        .FIELD(DarkBlue)
        .FIELD(Yellow);
    type.FIELD(Panel).ACTION(loadContent).ACTION(SetActive);
}

void UI_EndContentElement::SetActive(bool active) {
    // The object itself stays active; only the group's alpha changes.
    if (Panel) Panel->alpha = active ? 1.0f : 0.0f;
}

void UI_EndContentElement::loadContent(const std::string& _header, const std::string& _amount, Sprite* _icon,
                                       bool _IsLight) {
    SetActive(true);
    if (HeaderText) HeaderText->SetText(_header);
    if (AmountText) AmountText->SetText(_amount);
    if (Icon) {
        Icon->Object().SetActive(_icon != nullptr);
        if (_icon) Icon->sprite = _icon;
    }
    // The two locals name roles, not hues: with _IsLight true, `dark` is yellow and `light` is
    // dark blue, so the panel turns yellow under a dark blue header.
    Color dark = _IsLight ? Yellow : DarkBlue;
    Color light = _IsLight ? DarkBlue : Yellow;
    if (panelBG) panelBG->color = dark;
    if (AmountText) AmountText->color = dark;
    if (amountBG) amountBG->color = light;
    if (HeaderText) HeaderText->color = light;
}
