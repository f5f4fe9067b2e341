#pragma once
// The tutorial level's hint pictures (touch, flip, special move, turn left) and the freeze that holds
// the game until the player does what the picture shows. Zones of the level (TutorialTrigger,
// EnableOnLanding) ask for a hint; the check of the hinted action runs every frame, also at time scale
// 0, since the pip still reads its touches then.
#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasGroup;
class FlightControlled;

class Tutorial : public SceneComponent {
public:
    MEMBER_ENUM(TutorialColl, None = 0, Touch = 1, Salto = 2, Dash = 3, SwitchDirection = 4)

    static void Describe(Type<Tutorial>& type);

    /// Shows the hint's picture and freezes the game; None only clears the hint. A hint that comes
    /// while another waits takes the other's picture away first.
    void ColliderTriggered(TutorialColl coll);
    /// Sound effects paused, time scale 0.
    void SlowTime();
    /// Sound effects on again, time scale 1.
    void NormalTime();
    void EnableGraphic(SceneObject& graphic);
    /// Ends the freeze and the hint; the picture fades out through its canvas group (0.2 s from
    /// full), or goes at once without one.
    void DisableGraphic(SceneObject& graphic);

    TutorialColl activeColl = TutorialColl::None;
    Ref<SceneObject> TouchGraphic;
    bool TouchFinished = false;
    Ref<SceneObject> SaltoGraphic;
    bool SaltoFinished = false;
    Ref<SceneObject> DashGraphic;
    bool DashFinished = false;
    Ref<SceneObject> SwitchDirectionGraphic;
    bool SwitchDirectionFinished = false;
    Ref<CanvasGroup> gr;  // the picture fading out

    static constexpr float kFadeSpeed = 5;  // alpha a second

private:
    void OnCreate() override;
    void OnFrame() override;
    SceneObject* GraphicOf(TutorialColl coll) const;
    FlightControlled* FlownPip() const;
    ResumableRoutine FadeOutCanvas();
    RoutineHandle _fading;
};
