#pragma once
// Switches a button between its highlighted (purple) and normal (blue) colours. Given a toggle, it
// follows the toggle: highlighted while on.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class Toggle;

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
    /// Optional: the toggle whose state the highlight shows, however it is set (quietly included).
    Ref<Toggle> toggle;

private:
    void OnEnabled() override;
    void OnFrame() override;
    int _shown = -1;  // the toggle state last shown; -1 before the first
};
