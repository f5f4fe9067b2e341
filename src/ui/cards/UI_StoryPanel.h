#pragma once
// The text box of the stage card that tells a level's story before it is played.
#include <string>

#include "platform/SceneComponent.h"

class CanvasText;

class UI_StoryPanel : public SceneComponent {
public:
    static void Describe(Type<UI_StoryPanel>& type);

    void SetText(std::string _t);
    // The story box opens and closes with its card; these are kept for scenes that bind them.
    void OpenPanel() {}
    void ClosePanel(float) {}

    Ref<CanvasText> _textPanel;
};
