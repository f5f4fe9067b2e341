#pragma once
// Buttons of the development scenes for the screens that only code opens: the modal panel in each of
// its forms, the unlock offer, and a round countdown run for a few seconds. What a button of those
// screens did is written on `result`.
#include <string>

#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasText;
class CountdownTimer;
class ModalPanel;
class UI_UnlockPanel;
struct Sprite;

class DevScreenTrials : public SceneComponent {
public:
    static void Describe(Type<DevScreenTrials>& type);

    /// Opens the modal panel in form `form`: YesNoCancel, IconYesNo, IconYesNoCancel, Cancel,
    /// CancelRemove, IconCancel or Build.
    void AskModal(const std::string& form);
    /// Offers an unlock for `cost` hard currency, with or without the advert.
    void OfferUnlock(int cost, bool withAdvert);
    /// Runs the round countdown over `seconds`.
    void RunCountdown(float seconds);

    Ref<ModalPanel> modal;
    Ref<UI_UnlockPanel> unlock;
    Ref<CountdownTimer> countdown;
    Ref<CanvasText> resultLabel;
    Sprite* icon = nullptr;
    std::string result;  // what was pressed last

private:
    void Answer(const std::string& what);
    ResumableRoutine Count(float seconds);
    RoutineHandle _counting;
};
