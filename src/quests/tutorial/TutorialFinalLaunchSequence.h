#pragma once
// The tutorial's finale, on the zone that starts it: its timeline plays, the background objects come
// down, the pip is caught once they hit it and carried to a fixed point, the screen fades to a picture
// with a typed text, and Eddy is shown with his own timeline. Every run restart re-arms it and stops
// both the finale and its fade, so nothing of a finale reaches the next run.
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasGroup;
class Collider2D;
class ColorTrigger;
class EddyConversationManager;
class FallingBGObjectsTrigger;
class TimelinePlayer;

class TutorialFinalLaunchSequence : public SceneComponent {
public:
    static void Describe(Type<TutorialFinalLaunchSequence>& type);

    /// Armed: timeline stopped, barrier off, picture and text hidden, finale and fade stopped.
    void SetStartConditions();

    bool _isLaunched = false;
    Ref<TimelinePlayer> director;
    Ref<SceneObject> _PlayerTarget;
    Ref<EddyConversationManager> _Eddy;  // optional
    Ref<ColorTrigger> ObjectToEnable;    // optional
    Ref<FallingBGObjectsTrigger> _FallingObjects;
    Ref<TimelinePlayer> EddyTalkDirector;
    RoutineHandle _launch;
    Ref<SceneObject> blockade;
    Ref<CanvasGroup> bgImage;
    Ref<CanvasGroup> text;  // carries a TeletypeCustom

    static constexpr float kFallDelay = 2.5f;  // seconds of timeline before the objects fall
    static constexpr float kCatchTime = 4;     // seconds of the lift to the target's height
    static constexpr float kFadeLead = 3;      // seconds of fade before the pip is put at the target
    static constexpr float kPlaceTime = 0.1f;  // seconds

private:
    void OnCreate() override;
    void OnStart() override { SetStartConditions(); }
    void OnDisabled() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine Launch();
    ResumableRoutine FadeSequence();
    RoutineHandle _fade;
};
