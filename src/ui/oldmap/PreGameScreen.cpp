/*
 * Fills the pre-game panel for one level and plays the count-up of its stars. LoadAchievedScore is
 * the way in, and its order matters: ResetPanel also zeroes starsToFill, so it runs before the
 * score is taken, and SetGoalA sets the step time before FillGoalA waits on it.
 */
#include "ui/oldmap/PreGameScreen.h"

#include <algorithm>

#include "core/data/LevelData.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "ui/oldmap/LevelButton.h"

void PreGameScreen::Describe(Type<PreGameScreen>& type) {
    type.FIELD(GoalA_Achievement).FIELD(GoalA_Fill).FIELD(LevelTitle).FIELD(StarNotAchieved).FIELD(Star1);
    type.FIELD(Star2).FIELD(Star3).FIELD(Star1Position).FIELD(Star2Position).FIELD(Star3Position);
    type.FIELD(ChargeBarSize).FIELD(activeLevelData).FIELD(levelButton).FIELD(starsToFill);
    type.FIELD(maxStarsPossible).FIELD(fillcounter).FIELD(fillTime).FIELD(fillTime_step);
    type.ACTION(ResetPanel).ACTION(SetStars).ACTION(SetGoalA);
}

// A null button gives an empty title and no stars. The maximum is raised to at least 0 because
// std::clamp needs its upper bound not to be below the lower one.
void PreGameScreen::LoadAchievedScore(LevelButton* lb) {
    ResetPanel();
    levelButton = lb;
    activeLevelData = lb ? lb->levelData : nullptr;
    // The goal counts up to the level's best star score.
    starsToFill =
        lb ? std::clamp(static_cast<float>(lb->GetScore()), 0.0f, std::max(maxStarsPossible, 0.0f)) : 0;
    if (CanvasText* title = LevelTitle.Get())
        title->SetText(activeLevelData ? activeLevelData->Name : std::string());
    SetStars();
    SetGoalA();
    Restart(_filling, FillGoalA());
}

void PreGameScreen::ResetPanel() {
    fillcounter = 0;
    starsToFill = 0;
    if (CanvasText* text = GoalA_Achievement.Get()) text->SetText("0");
    if (Slider* fill = GoalA_Fill.Get()) fill->SetValue(0);
    for (const Ref<CanvasImage>* star : {&Star1, &Star2, &Star3})
        if (CanvasImage* image = star->Get()) image->sprite = StarNotAchieved;
}

void PreGameScreen::SetStars() {
    if (Slider* fill = GoalA_Fill.Get())
        if (LayoutRect* rect = fill->GetComponent<LayoutRect>()) ChargeBarSize = rect->size.x;
    const std::pair<const Ref<CanvasImage>*, float> stars[] = {
        {&Star1, Star1Position}, {&Star2, Star2Position}, {&Star3, Star3Position}};
    for (auto [star, x] : stars) {
        CanvasImage* image = star->Get();
        LayoutRect* rect = image ? image->GetComponent<LayoutRect>() : nullptr;
        // Only x comes from the fields; each star keeps its authored height.
        if (rect) rect->position = {x, rect->position.y};
    }
}

// The time is spread over the maximum, not over the stars won: 0.5 s over 3 stars is about 0.17 s
// a step.
void PreGameScreen::SetGoalA() {
    // A board with no stars to win has no steps to wait between.
    fillTime_step = maxStarsPossible > 0 ? fillTime / maxStarsPossible : 0;
}

// The first star counts without a wait. For 2 stars of 3 the text goes "1", "2" and the bar 0.33,
// 0.67.
ResumableRoutine PreGameScreen::FillGoalA() {
    while (fillcounter < starsToFill && maxStarsPossible > 0) {
        fillcounter += 1;
        if (CanvasText* text = GoalA_Achievement.Get())
            text->SetText(std::to_string(static_cast<int>(fillcounter)));
        if (Slider* fill = GoalA_Fill.Get()) fill->SetValue(fillcounter / maxStarsPossible);
        co_await Seconds(fillTime_step);
    }
}
