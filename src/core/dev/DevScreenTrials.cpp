/*
 * Each action drives one screen directly, and most return quietly when the part they need is not
 * set. Panel buttons report through Answer, which stores the text and shows it if there is a
 * label. The quest actions change the quest or its catalogue first and then, where the bar must
 * follow, have it read the state again. The countdown and the delayed score run as routines over
 * several frames, so they check their targets again after each wait.
 */
#include "core/dev/DevScreenTrials.h"

#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/catalog/QuestCatalog.h"
#include "ui/finish/ModalPanel.h"
#include "ui/status/UI_QuestStatusBar.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/SpecialChargePanel.h"
#include "ui/widgets/TtFeedback.h"
#include "ui/widgets/UI_UnlockPanel.h"

void DevScreenTrials::Describe(Type<DevScreenTrials>& type) {
    type.FIELD(modal).FIELD(unlock).FIELD(countdown).FIELD(resultLabel).FIELD(icon).FIELD(result).FIELD(bar);
    type.FIELD(charge).FIELD(score).FIELD(onStarted);
    type.ACTION(AskModal).ACTION(OfferUnlock).ACTION(RunCountdown).ACTION(FinishShownQuest);
    type.ACTION(StartShownQuest).ACTION(DeliverOne).ACTION(ForgetRobot).ACTION(EndRun).ACTION(Charge);
    type.ACTION(ScorePoint).ACTION(ResetScore).ACTION(ShowScore);
}

void DevScreenTrials::Answer(const std::string& what) {
    result = what;
    if (resultLabel) resultLabel->SetText(what);
}

void DevScreenTrials::AskModal(const std::string& form) {
    // An assigned panel wins over the shared instance.
    ModalPanel* panel = modal ? modal.Get() : ModalPanel::Instance();
    if (!panel) return;
    // Makes a callback that owns its copy of the answer, since the press comes after this method
    // has returned. A form that matches no branch opens nothing.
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
    // Without the advert the optional stays empty, and the panel is given no advert button to
    // show.
    if (withAdvert) advert = EventButton{{}, {}, [this] { Answer("Advert"); }};
    unlock->OpenPanel(cost,
                      EventButton{{},
                                  {},
                                  [this] {
                                      // This handler only reports the payment and closes the
                                      // panel; it takes no currency itself.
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
    // Time is added after each frame's wait, so the first update shows 0. With 3 seconds, a step
    // from 2.99 to 3.01 ends the loop, and the update after it passes exactly 3. A length of 0 or
    // less skips the loop and answers at once.
    while (passed < seconds && countdown) {
        countdown->updateCountDown(passed);
        co_await NextFrame();
        passed += Time::deltaTime;
    }
    // The loop also ends when the timer has gone; there is then nothing to update and no answer to
    // give.
    if (!countdown) co_return;
    countdown->updateCountDown(seconds);
    countdown->isCounting = false;
    Answer("Time!");
}

void DevScreenTrials::FinishShownQuest() {
    if (!bar || !bar->questCatalog) return;
    QuestCatalog& robot = *bar->questCatalog;
    // Chosen before any state changes: a robot not yet activated finishes its activation quest,
    // whatever the bar has as active.
    PipQuest* quest = robot.IsActivated() ? bar->activeQuest : robot.pip_ActivationQuest;
    if (bar->activeQuest) bar->activeQuest->SetQuestProgress(QuestProgress::NotActive);
    Answer(robot.FinishPipQuest(quest) ? "Quest done" : "Not this robot's");
    bar->LoadQuestData(&robot);
}

void DevScreenTrials::StartShownQuest() {
    if (!bar || !bar->activeQuest) return;
    // The progress must be set before the bar checks it, or the bar would still see the old state.
    bar->activeQuest->SetQuestProgress(QuestProgress::Active);
    bar->CheckQuestState();
}

void DevScreenTrials::DeliverOne() {
    // Deliveries count only while the quest is active, not before its start or after its end.
    if (bar && bar->activeQuest && bar->activeQuest->progress == QuestProgress::Active)
        bar->activeQuest->AddProgress(1);
}

void DevScreenTrials::ForgetRobot() {
    if (!bar || !bar->questCatalog) return;
    QuestCatalog& robot = *bar->questCatalog;
    // The stored record, the loaded save and the quests' own state are three separate places, so
    // each is cleared. The bar's quest is dropped before the reload, so the bar does not start
    // from the old one.
    SaveStore::Delete(SaveLoad::Key(robot.SaveKey()));
    robot.save.reset();
    robot.ResetQuests();
    bar->activeQuest = nullptr;
    bar->LoadQuestData(&robot);
}

void DevScreenTrials::EndRun(int pickups, int saltos, int chains, int finishes) {
    GameManager* gm =
        GameManager::gameManager ? GameManager::gameManager.Get() : FindAnyOfType<GameManager>(true);
    if (!gm) return;
    // A fresh record first, so that no figure from an earlier run stays in the fields not set
    // below.
    gm->activeFlightData = FlightData{};
    gm->activeFlightData.LevelPickups = pickups;
    gm->activeFlightData.SaltosMade = saltos;
    gm->activeFlightData.ChainCompleted = chains;
    LevelData_Save record;
    record.LevelFinished = finishes;
    // An invented time that grows with the pickups, so different runs show different times: 10
    // pickups give 30.5 + 12.5 = 43.
    record.LevelTime = 30.5f + static_cast<float>(pickups) * 1.25f;
    gm->activeLevelDataSave = record;
}

void DevScreenTrials::Charge(float share) {
    if (!charge || !charge->chargeSlider) return;
    // With the button on, this call is the release and `share` is ignored.
    if (charge->buttonOn) {
        // The release: the charge is spent.
        charge->EnableSlider();
        charge->chargeSlider->SetValue(0);
        Answer("Released");
        return;
    }
    const float now = charge->chargeSlider->value;
    // AddSlider is handed the new total, not the step: 0.5 with a share of 0.25 passes 0.75. The
    // limit sits just under 1 because repeated float additions may not land on it exactly.
    charge->AddSlider(now >= 0.99f ? share : now + share);
}

void DevScreenTrials::ScorePoint() {
    Pip_QuestController* quests = FindAnyOfType<Pip_QuestController>(true);
    if (!quests || !score) return;
    // The target is set on every call, before the point is added, and matches the 3 given to the
    // bar.
    quests->targetScore = 3;
    quests->AddScore(1);
    score->UpdateScoreBar(static_cast<int>(quests->GetQuestScore()), 3);
}

void DevScreenTrials::ResetScore() {
    Pip_QuestController* quests = FindAnyOfType<Pip_QuestController>(true);
    // The points are cleared even when there is no score bar to redraw.
    if (quests) quests->questScore = 0;
    if (!score) return;
    score->ResetUI();
    score->Init();
}

void DevScreenTrials::ShowScore() {
    if (score) Restart(_showing, ShowScoreNextFrame());
}

ResumableRoutine DevScreenTrials::ShowScoreNextFrame() {
    co_await NextFrame();
    // Checked again because the page may have closed during the wait.
    if (score) score->Init();
}
