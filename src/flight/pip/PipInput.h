#pragma once
// The flown pip's input: whether the screen is touched left or right of the pip this frame (the arrow
// keys stand in for touches), how long the press or the rest has lasted, and a swipe detector.
// Touches the UI takes never count. The flown pip reads the touches again at the start of every
// physics step and counts the press and the rest in steps, so that a press pushes from the first
// step after it and ramps up alike at any frame rate; a finger lifted and put down again between two
// steps is no new press.
#include "platform/Camera.h"
#include "platform/Event.h"
#include "platform/SceneComponent.h"

class FlightControlled;

class PipInput : public SceneComponent {
public:
    using SwipeEvent = Event<>;

    static void Describe(Type<PipInput>& type) {
        type.FIELD(isActive).FIELD(touchedLeftofChar).FIELD(touchedRightofChar).FIELD(touched);
        type.FIELD(input_PressTime).FIELD(input_NoPressTime).FIELD(characterScreenPos);
        type.FIELD(couldBeSwipe).FIELD(startPos).FIELD(swipeStartTime).FIELD(maxSwipeTime);
        type.FIELD(minSwipeDist).FIELD(TargetSwipeDirection).FIELD(OnSwipeEvent);
        type.ACTION(StartSwipe);
    }

    bool IsActive() const { return isActive; }
    /// Switching off also drops every swipe subscriber and clears the touch and the press time.
    void SetIsActive(bool active);
    bool TouchedLeft() const { return touchedLeftofChar; }
    bool TouchedRight() const { return touchedRightofChar; }
    bool Touched() const { return touched; }
    float Input_PressTime() const { return input_PressTime; }
    float Input_NoPressTime() const { return input_NoPressTime; }
    bool IsTouchLeftAndRight() const { return touchedLeftofChar && touchedRightofChar; }
    /// (Re)starts swipe detection; at most one detector runs.
    void StartSwipe();
    /// Reads the touches for a physics step of `dt` seconds and counts the press or the rest by it;
    /// the flown pip calls it before the step's forces.
    void Step(float dt);

    bool isActive = false;
    bool touchedLeftofChar = false;
    bool touchedRightofChar = false;
    bool touched = false;
    float input_PressTime = 0;    // seconds
    float input_NoPressTime = 0;  // seconds untouched, or touched with no energy left
    Vec3 characterScreenPos{0};   // pixels
    Ref<Camera> mainCamera;
    Ref<FlightControlled> flightcontrol;
    SwipeEvent OnSwipeEvent;
    bool couldBeSwipe = false;
    Vec3 startPos{0};           // pixels, where the current touch went down
    float swipeStartTime = 0;   // game time the current touch went down
    float maxSwipeTime = 0.5f;  // seconds
    float minSwipeDist = 110;   // pixels
    /// Unit screen direction of the current touch from where it went down, or zero.
    Vec3 TargetSwipeDirection{0};

private:
    void OnCreate() override;
    void OnFrame() override;
    void ReadSides();
    void CountTime(float dt);
    ResumableRoutine checkHorizontalSwipes();

    RoutineHandle _swipes;
};
