/*
 * Turns the run's flight data into a score and plays it on the panel as a timed count.
 * LoadFinalScore runs the chain: it finds the game manager, works out the points, derives the size
 * and pace of a step from them, then starts the routine that writes the labels. Each stage reads
 * fields the stage before it has filled, so the order is fixed. SetCollectedObject stands apart
 * from that chain and can be called before or after it.
 */
#include "ui/finish/FinishLevelScreen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/LevelData.h"
#include "core/game/GameManager.h"
#include "flight/pickups/CollectableObject.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void FinishLevelScreen::Describe(Type<FinishLevelScreen>& type) {
    type.FIELD(Pickup_Count)
        .FIELD(Saltos_Count)
        .FIELD(Time_Count)
        .FIELD(Total_Count)
        .FIELD(Total_Multipliers);
    type.FIELD(BestScore_Text).FIELD(BestTime_Text).FIELD(HasNewHighScore).FIELD(HasNewTimeScore);
    type.FIELD(ObjectCollected_Header)
        .FIELD(ObjectCollected)
        .FIELD(StarsHolder)
        .FIELD(activeLevelData)
        .FIELD(gm);
    type.FIELD(pointsToFill).FIELD(fillcounter).FIELD(fillTime).FIELD(fillTime_step).FIELD(AmountPerStep);
    type.FIELD(PickupPoint).FIELD(SaltoPoint).FIELD(TotalScore).FIELD(PickupScore).FIELD(SaltoScore);
    type.FIELD(WinParticle).FIELD(filling).FIELD(PreviousScorePanel).FIELD(StarSprites).FIELD(StarPositions);
    type.FIELD(TimeDifferencePoint).FIELD(Star1).FIELD(Star2).FIELD(Star3);
    type.ACTION(LoadFinalScore).ACTION(SetCollectedObject).ACTION(GetRef).ACTION(CalculateScore);
    type.ACTION(SetScoreBar).ACTION(SetNewScoreText).ACTION(SetPreviousScore).ACTION(SaveLevelData);
}

// SetScoreBar overwrites AmountPerStep at each load, so the value set in the scene is kept here.
// Without the copy a second load would rescale a step that was already rescaled.
void FinishLevelScreen::OnCreate() { _authoredStep = AmountPerStep; }

std::string FinishLevelScreen::FormatTime(float seconds) {
    const double t = std::max(0.0, static_cast<double>(seconds));
    const auto minutes = static_cast<long long>(std::floor(t / 60));
    const auto secs = static_cast<long long>(std::floor(t)) % 60;
    const auto millis = static_cast<long long>(std::floor(std::fmod(t * 1000, 1000)));
    return fmt::format("{:02}:{:02}.{:03}", minutes, secs, millis);
}

// With an authored step of 10, a total of 2500 gives 25 points a step. A total of 50 gives 0.5,
// which floors to 0 and is raised to 1, since a step of 0 would never move the count. The upper
// bound keeps the value within what an int can hold.
int FinishLevelScreen::StepFor(int authoredStep, float total) {
    const double scaled = std::floor(static_cast<double>(authoredStep) * (total / 1000.0));
    return static_cast<int>(std::clamp(scaled, 1.0, 1e9));
}

void FinishLevelScreen::LoadFinalScore() {
    if (WinParticle) {
        WinParticle->Object().SetActive(true);
        WinParticle->Play();
    }
    GetRef();
    CalculateScore();
    SetScoreBar();
    Restart(_fill, FillScoreScreen());
}

// activeLevelData is refreshed along with the manager and becomes null when none is found.
void FinishLevelScreen::GetRef() {
    gm = GameManager::gameManager;
    if (!gm) gm = FindAnyOfType<GameManager>(true);
    activeLevelData = gm ? gm->activeLevelData : nullptr;
}

// Without a manager an empty FlightData stands in for the run. The multiplier is one more than the
// chains, so a run without chains keeps its plain points: 12 flowers and 3 somersaults at 10
// points each with 1 chain give (120 + 30) * 2 = 300. PickupScore and SaltoScore stay
// unmultiplied.
void FinishLevelScreen::CalculateScore() {
    const FlightData run = gm ? gm->activeFlightData : FlightData{};
    PickupScore = static_cast<float>(run.LevelPickups) * PickupPoint;
    SaltoScore = static_cast<float>(run.SaltosMade) * SaltoPoint;
    // Halves go to the even neighbour.
    TotalScore = std::nearbyint((PickupScore + SaltoScore) * static_cast<float>(run.ChainCompleted + 1));
}

// Spreads fillTime evenly over the steps. A total of 300 with an authored step of 10 gives steps
// of 3 points, so 100 steps, and 2 seconds make 0.02 seconds for each. A total of 0 would divide
// by zero, so it gets no step time.
void FinishLevelScreen::SetScoreBar() {
    pointsToFill = TotalScore;
    fillcounter = 0;
    AmountPerStep = StepFor(_authoredStep, TotalScore);
    fillTime_step = TotalScore > 0 ? fillTime / (TotalScore / static_cast<float>(AmountPerStep)) : 0;
}

void FinishLevelScreen::SetNewScoreText() {
    auto badge = [](const Ref<SceneObject>& object, bool on) {
        if (!object) return;
        object->SetActive(on);
        if (on) {
            // Tweens still on the badge end before the new punch starts, so two of them never work
            // on its scale together.
            Tweens::Kill(*object, true);
            Tween(*object).PunchScale(Vec3(2), 0.25f, 10, 1);
        }
    };
    badge(BestScore_Text, HasNewHighScore);
    badge(BestTime_Text, HasNewTimeScore);
    if (StarsHolder) StarsHolder->Object().SetLocalScale(Vec3(1));
    if (Time_Count && gm && gm->activeLevelDataSave)
        Time_Count->SetText(FormatTime(gm->activeLevelDataSave->LevelTime));
    if (Total_Multipliers && gm)
        Total_Multipliers->SetText(std::to_string(gm->activeFlightData.ChainCompleted + 1));
}

// Needs the fields set by CalculateScore and SetScoreBar. Without a manager or a level save it
// ends before it touches a label.
ResumableRoutine FinishLevelScreen::FillScoreScreen() {
    if (!gm || !gm->activeLevelDataSave) co_return;
    SetNewScoreText();
    // A copy, so the lines show the same run throughout, even if the manager's data changes during
    // the waits.
    const FlightData run = gm->activeFlightData;
    if (Total_Count) Total_Count->SetText("0");
    filling = true;
    const float step = static_cast<float>(AmountPerStep);
    while (fillcounter < pointsToFill) {
        fillcounter += step;
        // The limits are the unmultiplied scores. With 120 flower points, 30 somersault points, a
        // total of 300 and steps of 3, the flower line is written up to 123 and the somersault
        // line up to 153; after that only the total moves. The extra step lets the flower line
        // appear on the first pass even when no flower was collected.
        if (fillcounter <= PickupScore + step) {
            if (Pickup_Count) Pickup_Count->SetText(fmt::format("{} * {}", run.LevelPickups, PickupPoint));
        } else if (fillcounter <= PickupScore + SaltoScore + step) {
            if (Saltos_Count) Saltos_Count->SetText(fmt::format("{} * {}", run.SaltosMade, SaltoPoint));
        }
        if (Total_Count) {
            // The last pass already shows the exact total, because the counter can overshoot it:
            // 305 in steps of 3 ends at 306.
            const float shown = fillcounter + step >= pointsToFill ? TotalScore : fillcounter;
            Total_Count->SetText(fmt::format("{}", static_cast<long long>(shown)));
        }
        co_await Seconds(fillTime_step);
    }
    // Also covers a total of 0, for which the loop never runs.
    if (Total_Count) Total_Count->SetText(fmt::format("{}", static_cast<long long>(TotalScore)));
    filling = false;
    if (StarsHolder) StarsHolder->Object().SetLocalScale(Vec3(1));
}

// Both parts are hidden first and come back only if LevelFinished is exactly 1 and the scene has a
// collectable with its data set. Without a manager or a save they are left as they were.
void FinishLevelScreen::SetCollectedObject() {
    if (!gm) GetRef();
    if (!gm || !gm->activeLevelDataSave) return;
    CollectableObject* collectable = FindAnyOfType<CollectableObject>(true);
    if (ObjectCollected) ObjectCollected->Object().SetActive(false);
    if (ObjectCollected_Header) ObjectCollected_Header->Object().SetActive(false);
    if (gm->activeLevelDataSave->LevelFinished != 1 || !collectable || !collectable->Collectable) return;
    if (ObjectCollected_Header) ObjectCollected_Header->Object().SetActive(true);
    if (ObjectCollected) {
        ObjectCollected->Object().SetActive(true);
        ObjectCollected->sprite = collectable->Collectable->sprite;
    }
}
