#pragma once
// A level's pre-game panel on the older map: its title, the star bar and a goal counter that counts up
// to the level's best star score.
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class LevelButton;
class LevelData;
class Slider;
struct Sprite;

class PreGameScreen : public SceneComponent {
public:
    static void Describe(Type<PreGameScreen>& type);

    void LoadAchievedScore(LevelButton* lb);
    void ResetPanel();
    void SetStars();
    void SetGoalA();

    Ref<CanvasText> GoalA_Achievement;
    Ref<Slider> GoalA_Fill;
    Ref<CanvasText> LevelTitle;
    Sprite* StarNotAchieved = nullptr;
    Ref<CanvasImage> Star1;
    Ref<CanvasImage> Star2;
    Ref<CanvasImage> Star3;
    float Star1Position = 0, Star2Position = 0, Star3Position = 0;  // canvas x on the bar
    float ChargeBarSize = 0;
    LevelData* activeLevelData = nullptr;
    Ref<LevelButton> levelButton;
    float starsToFill = 0;
    float maxStarsPossible = 3;
    float fillcounter = 0;
    float fillTime = 0.5f;  // seconds for the whole fill
    float fillTime_step = 0;

private:
    ResumableRoutine FillGoalA();
    RoutineHandle _filling;
};
