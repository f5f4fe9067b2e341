#pragma once
// A blinking "new" badge on a button. It goes for good once the button has been pressed (remembered in
// the save under its id) and can be brought back by code.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasGroup;

class UI_ButtonNewLabel : public SceneComponent {
public:
    static void Describe(Type<UI_ButtonNewLabel>& type);

    /// The group on this object and the button among its parents.
    void GetRefs();
    void LoadLabel();
    /// Hidden once seen or without a button; else blinks between 1 and 0.25 every second.
    void SetupLabel();
    void UpdateLabel();
    /// Forgets that it was seen: it blinks again until the next press.
    void ResetLabel();
    void Clicked();

    std::string localID = "identifyer";
    Ref<CanvasGroup> _group;
    Ref<Button> _button;
    bool _hasBeenSeen = false;

private:
    void OnCreate() override;
    std::string Address() const;
};
