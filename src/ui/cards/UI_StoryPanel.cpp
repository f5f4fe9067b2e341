/*
 * Passes the story text to the bound label, and drops it when none is set.
 */
#include "ui/cards/UI_StoryPanel.h"

#include "platform/CanvasText.h"

void UI_StoryPanel::Describe(Type<UI_StoryPanel>& type) {
    type.FIELD(_textPanel).ACTION(SetText).ACTION(OpenPanel).ACTION(ClosePanel);
}

void UI_StoryPanel::SetText(std::string _t) {
    if (_textPanel) _textPanel->SetText(std::move(_t));
}
