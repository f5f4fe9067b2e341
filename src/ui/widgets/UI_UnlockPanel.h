#pragma once
// An offer to unlock something: pay the price in hard currency, watch an advert, or go back. The pay
// button takes presses only when the wallet can pay; the advert button only when a watch action is
// given; the return button always closes the panel, and then runs the cancel action when one is given.
#include <optional>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "ui/core/EventButton.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class UIAnimation;

class UI_UnlockPanel : public SceneComponent {
public:
    static void Describe(Type<UI_UnlockPanel>& type);

    void OpenPanel(int _costs, const std::optional<EventButton>& _buyButton,
                   const std::optional<EventButton>& _watchButton,
                   const std::optional<EventButton>& _cancelButton);
    void ClosePanel();

    Ref<SceneObject> MainPanel;
    Ref<CanvasImage> Background;
    Ref<UIAnimation> uiAnimation;  // the canvas's when left empty
    Ref<Button> Btn_WatchAd;
    Ref<Button> Btn_Pay;
    Ref<Button> Btn_Return;
    Ref<CanvasText> Label_Cost;
    Ref<CanvasGroup> canvasGroup;
    bool _isOpen = false;

private:
    void OnStart() override;
    UIAnimation& Animator();
    char _payKey = 0, _watchKey = 0, _returnKey = 0, _cancelKey = 0;
};
