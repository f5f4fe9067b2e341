#pragma once
// Switches a button between its highlighted (purple) and normal (blue) colours.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;

class UI_ButtonStyleSwitch : public SceneComponent {
public:
    static void Describe(Type<UI_ButtonStyleSwitch>& type);

    void SetHighlight(bool _on);

    Ref<CanvasImage> Gradient;
    Ref<CanvasImage> Line;
    Ref<CanvasImage> Fill;
    Ref<CanvasImage> Icon;
    Ref<CanvasText> TextField;
    Color Purple = Colors::Hex("#5d4a78");
    Color Blue = Colors::Hex("#2a2244");
    Color Purple_alpha = Colors::Hex("#5d4a7880");
    Color Blue_alpha = Colors::Hex("#2a224480");
};
