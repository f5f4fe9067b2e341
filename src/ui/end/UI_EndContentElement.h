#pragma once
// A result row of the end screen: a header, an amount and an icon, in dark blue on yellow or the
// other way round.
#include <string>

#include "platform/SceneComponent.h"

class CanvasGroup;
class CanvasImage;
class CanvasText;
struct Sprite;

class UI_EndContentElement : public SceneComponent {
public:
    static void Describe(Type<UI_EndContentElement>& type);

    /// Shows the row; without an icon the icon hides.
    void loadContent(const std::string& _header, const std::string& _amount, Sprite* _icon, bool _IsLight);
    /// Shows (alpha 1) or hides (alpha 0) the row.
    void SetActive(bool active);

    Ref<CanvasText> HeaderText;
    Ref<CanvasText> AmountText;
    Ref<CanvasImage> Icon;
    Ref<CanvasImage> panelBG;
    Ref<CanvasImage> amountBG;
    Color DarkBlue = Colors::Hex("#2a2244");
    Color Yellow = Colors::Hex("#ffd84a");
    Ref<CanvasGroup> Panel;
};
