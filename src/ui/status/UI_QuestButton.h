#pragma once
// A quest's star rating on a button: shown at once, or filled star by star (each star grows from
// nothing in 0.15 s, one every 0.21 s).
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "ui/status/LevelButtonState.h"

class Button;
class CanvasImage;
class GameplayData;
class LevelData;

class UI_QuestButton : public SceneComponent {
public:
    static void Describe(Type<UI_QuestButton>& type);

    int Rating() const { return _rating; }
    /// Without a rating image nothing happens; 0 or less shows no star.
    void SetRating(int _amount);
    void SetRatingRoutine(int _amount);
    ResumableRoutine ApplyRating(int _amount);
    void SetState(LevelButtonState newState);

    Ref<Button> btn;
    GameplayData* _d = nullptr;  // the game's when left empty
    int _rating = 0;
    Ref<CanvasImage> rating;
    LevelButtonState _state = LevelButtonState::Hidden;
    // Kept for the scenes that set them; nothing here reads them.
    Ref<SceneObject> homeButton;
    LevelData* _levelData = nullptr;
    Ref<SceneObject> playerIconPoint;
    int _area = 0;
    int type = 0;

private:
    void OnCreate() override;
    GameplayData* Data();
    RoutineHandle _ratingRoutine;
};
