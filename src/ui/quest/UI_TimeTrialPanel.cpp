/*
 * Shows the flight time and star score of a time trial. The time is copied from the run's flight
 * data frame by frame, while the stars change only when the quest controller reports a score. Arm
 * hooks the panel to the reset, quest start and score events; the first two lead to
 * SetStartConditions, which puts back three stars and a zero time. _lastScore links the score
 * paths, so the picture is punched only on a real change.
 */
#include "ui/quest/UI_TimeTrialPanel.h"

#include <cmath>

#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"

void UI_TimeTrialPanel::Describe(Type<UI_TimeTrialPanel>& type) {
    type.FIELD(timer).FIELD(scoreImage).FIELD(_lastScore).FIELD(timespan);
    type.ACTION(SetStartConditions).ACTION(SetUIScore).ACTION(Arm).ACTION(FormatTime).ACTION(InTimeTrial);
}

// Negative, infinite or NaN input reads 00:000. There is no minutes part, so 75.5 reads 75:500.
// Rounding to whole milliseconds comes before the split, so 0.9996 carries over to 01:000 instead
// of showing four digits after the colon.
std::string UI_TimeTrialPanel::FormatTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounded in double: 9.05f is 9.04999 as a float and still reads 09:050.
    const long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
    return fmt::format("{:02}:{:03}", millis / 1000, millis % 1000);
}

bool UI_TimeTrialPanel::InTimeTrial() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    return quests && quests->activeQuestType == QuestType::TimeTrial;
}

// Each handler is removed before it is added, so calling Arm again never makes one event run it
// twice. Without a quest controller only the reset is hooked, and Arm has to run again once one
// exists.
void UI_TimeTrialPanel::Arm() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &UI_TimeTrialPanel::SetStartConditions);
        globals->OnResetEvent.Add(this, &UI_TimeTrialPanel::SetStartConditions);
    }
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        quests->OnQuestScoreUpdated.Remove(this, &UI_TimeTrialPanel::SetUIScore);
        quests->OnQuestScoreUpdated.Add(this, &UI_TimeTrialPanel::SetUIScore);
        quests->OnQuestStart.Remove(this, &UI_TimeTrialPanel::SetStartConditions);
        quests->OnQuestStart.Add(this, &UI_TimeTrialPanel::SetStartConditions);
    }
}

void UI_TimeTrialPanel::OnStart() {
    Arm();
    // The card reads a clean 00:000 through the countdown rather than standing empty.
    SetStartConditions();
}

void UI_TimeTrialPanel::OnDestroyed() {
    // Hidden or not, the panel keeps listening while it exists; only its end lets go.
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &UI_TimeTrialPanel::SetStartConditions);
}

void UI_TimeTrialPanel::SetStartConditions() {
    // Set together with the picture, so a first report of 3 counts as no change and causes no
    // punch.
    _lastScore = 3;
    ShowScore(3);
    timespan = 0;
    if (CanvasText* text = timer.Get()) text->SetText(FormatTime(0));
}

void UI_TimeTrialPanel::OnFrame() {
    if (!InTimeTrial()) return;
    GameManager* run = GameManager::gameManager.Get();
    // Outside Flight the text is left alone, so the last flown time stays readable until
    // SetStartConditions clears it.
    if (!run || run->getGameState() != GameManager::GameStates::Flight) return;
    timespan = run->activeFlightData.Duration;
    if (CanvasText* text = timer.Get()) text->SetText(FormatTime(timespan));
}

void UI_TimeTrialPanel::SetUIScore() {
    if (!InTimeTrial()) return;
    Pip_QuestController* quests = Pip_QuestController::Instance();
    if (!quests) return;
    const int score = quests->GetStarScore();
    // A report that leaves the score as it was ends here; otherwise each one would punch the
    // picture again.
    if (score == _lastScore) return;
    _lastScore = score;
    ShowScore(score);
    if (CanvasImage* image = scoreImage.Get()) {
        Tweens::Kill(image->Object(), true);
        Tween(image->Object()).PunchScale(Vec3(1.1f), 0.5f, 2, 1);
    }
}

// Scores count from 1 and the list from 0, so score 2 shows stars[1]. Without an image or gameplay
// data the picture stays as it is.
void UI_TimeTrialPanel::ShowScore(int score) {
    CanvasImage* image = scoreImage.Get();
    Globals* globals = Globals::GameGlobals.Get();
    const GameplayData* data = globals ? globals->gameplayData : nullptr;
    if (!image || !data) return;
    // The star pictures cover one to three stars; none left shows the blank picture.
    const auto& stars = data->Quest_Stars_blue();
    const bool known = score >= 1 && score <= static_cast<int>(stars.size());
    image->sprite = known ? stars[static_cast<size_t>(score - 1)] : data->BlankSprite();
}
