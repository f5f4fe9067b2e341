#include "core/dev/DevScreenTrials.h"

#include "platform/CanvasText.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "ui/finish/ModalPanel.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/UI_UnlockPanel.h"

void DevScreenTrials::Describe(Type<DevScreenTrials>& type) {
    type.FIELD(modal).FIELD(unlock).FIELD(countdown).FIELD(resultLabel).FIELD(icon).FIELD(result);
    type.ACTION(AskModal).ACTION(OfferUnlock).ACTION(RunCountdown);
}

void DevScreenTrials::Answer(const std::string& what) {
    result = what;
    if (resultLabel) resultLabel->SetText(what);
}

void DevScreenTrials::AskModal(const std::string& form) {
    ModalPanel* panel = modal ? modal.Get() : ModalPanel::Instance();
    if (!panel) return;
    auto say = [this](std::string what) { return [this, what] { Answer(what); }; };
    if (form == "YesNoCancel")
        panel->Choice("Paint the shed yellow?", say("Yes"), say("No"), say("Cancel"));
    else if (form == "IconYesNo")
        panel->Choice("Give Ben its cog back?", icon, say("Yes"), say("No"));
    else if (form == "IconYesNoCancel")
        panel->Choice("Swap your jetpack for this one?", icon, say("Yes"), say("No"), say("Cancel"));
    else if (form == "Cancel")
        panel->Choice("Nothing can be built on water.", say("Cancel"));
    else if (form == "CancelRemove")
        panel->Choice("Take the windmill down?", say("Cancel"), say("Removed"));
    else if (form == "IconCancel")
        panel->Choice("This plot is still locked.", icon, say("Cancel"));
    else if (form == "Build")
        panel->Choice("What shall we build?", say("Flower bed"), say("Workshop"), say("Sun panel"),
                      say("Cancel"));
}

void DevScreenTrials::OfferUnlock(int cost, bool withAdvert) {
    if (!unlock) return;
    std::optional<EventButton> advert;
    if (withAdvert) advert = EventButton{{}, {}, [this] { Answer("Advert"); }};
    unlock->OpenPanel(cost,
                      EventButton{{},
                                  {},
                                  [this] {
                                      Answer("Paid");
                                      if (unlock) unlock->ClosePanel();
                                  }},
                      advert, EventButton{{}, {}, [this] { Answer("Back"); }});
}

void DevScreenTrials::RunCountdown(float seconds) {
    if (!countdown) return;
    Restart(_counting, Count(seconds));
}

ResumableRoutine DevScreenTrials::Count(float seconds) {
    // The timer only shows; this feeds it the time passed and ends its count.
    countdown->isCounting = false;
    countdown->StartCountdown(seconds);
    float passed = 0;
    while (passed < seconds && countdown) {
        countdown->updateCountDown(passed);
        co_await NextFrame();
        passed += Time::deltaTime;
    }
    if (!countdown) co_return;
    countdown->updateCountDown(seconds);
    countdown->isCounting = false;
    Answer("Time!");
}
