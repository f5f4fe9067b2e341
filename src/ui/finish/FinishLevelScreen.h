#pragma once
// An end-of-level score panel: the run's flowers and somersaults become points, multiplied by the
// chains completed, and the total counts up over `fillTime` while the flower line and then the
// somersault line light up; on a level's first finish it also shows the level's collectable.
//
// Scenes bind LoadFinalScore and SetCollectedObject. Every load counts from 0 again with the authored
// step, rescaled to the total (a step of `AmountPerStep` points per 1000) and never below 1 point, so
// a small total still reaches its end.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class GameManager;
class LevelData;
class ParticleSystem;
struct Sprite;

class FinishLevelScreen : public SceneComponent {
public:
    static void Describe(Type<FinishLevelScreen>& type);

    void LoadFinalScore();
    void SetCollectedObject();
    void GetRef();
    void CalculateScore();
    void SetScoreBar();
    void SetNewScoreText();
    ResumableRoutine FillScoreScreen();
    /// Nothing to do: the level end has already stored the run.
    void SetPreviousScore() {}
    void SaveLevelData() {}

    /// "mm:ss.fff", minutes at least two digits.
    static std::string FormatTime(float seconds);
    /// The points of each count-up step for `total`, from the authored step for a total of 1000.
    static int StepFor(int authoredStep, float total);

    Ref<CanvasText> Pickup_Count;
    Ref<CanvasText> Saltos_Count;
    Ref<CanvasText> Time_Count;
    Ref<CanvasText> Total_Count;
    Ref<CanvasText> Total_Multipliers;
    Ref<SceneObject> BestScore_Text;
    Ref<SceneObject> BestTime_Text;
    bool HasNewHighScore = false;  // set by the scene
    bool HasNewTimeScore = false;
    Ref<CanvasText> ObjectCollected_Header;
    Ref<CanvasImage> ObjectCollected;
    Ref<CanvasImage> StarsHolder;
    LevelData* activeLevelData = nullptr;
    Ref<GameManager> gm;
    float pointsToFill = 0;
    float fillcounter = 0;
    float fillTime = 2;  // seconds for the whole count-up
    float fillTime_step = 0;
    int AmountPerStep = 10;  // points per step for a total of 1000; rescaled at each load
    float PickupPoint = 10;
    float SaltoPoint = 10;
    float TotalScore = 0;
    float PickupScore = 0;
    float SaltoScore = 0;
    Ref<ParticleSystem> WinParticle;
    /// True while the total counts up.
    bool filling = false;

    // Kept for the scenes that carry them; nothing here reads them.
    Ref<SceneObject> PreviousScorePanel;
    std::vector<Sprite*> StarSprites;
    std::vector<Vec3> StarPositions;
    float TimeDifferencePoint = 0;
    bool Star1 = false, Star2 = false, Star3 = false;

private:
    void OnCreate() override;
    RoutineHandle _fill;
    int _authoredStep = 10;
};
