/*
 * Turns touches into side flags, press and rest times, and swipe events. The sides are read by
 * frame or by physics step, while swipes come from a separate routine that looks at the raw
 * touches once a frame. Both paths depend on isActive.
 */
#include "flight/pip/PipInput.h"

#include "flight/pip/FlightControlled.h"
#include "flight/pip/TouchSides.h"
#include "platform/Input.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"

void PipInput::OnCreate() {
    mainCamera = Camera::Main();
    flightcontrol = GetComponent<FlightControlled>();
}

void PipInput::SetIsActive(bool active) {
    isActive = active;
    if (active) return;
    // Listeners have to subscribe again after the input is switched back on.
    OnSwipeEvent.Clear();
    touchedLeftofChar = touchedRightofChar = touched = false;
    input_PressTime = 0;
}

void PipInput::ReadSides() {
    if (!mainCamera) mainCamera = Camera::Main();
    const TouchSides sides = ReadTouchSides(mainCamera.Get(), Position(), characterScreenPos);
    touchedLeftofChar = sides.left;
    touchedRightofChar = sides.right;
    touched = sides.Any();
}

void PipInput::CountTime(float dt) {
    // Without a flown pip the energy counts as 0, so a touch builds no press time.
    float energy = flightcontrol ? flightcontrol->currentEnergy : 0;
    if (touched && energy > 0) {
        input_NoPressTime = 0;
        input_PressTime += dt;
    } else {
        input_NoPressTime += dt;
        input_PressTime = 0;
    }
}

void PipInput::OnFrame() {
    if (!isActive) return;
    ReadSides();
    // A pip that flies counts its press and rest by physics steps instead (see Step).
    if (!flightcontrol || !flightcontrol->IsActive()) CountTime(Time::deltaTime);
}

void PipInput::Step(float dt) {
    if (!isActive) return;
    ReadSides();
    CountTime(dt);
}

void PipInput::StartSwipe() { Restart(_swipes, checkHorizontalSwipes()); }

ResumableRoutine PipInput::checkHorizontalSwipes() {
    for (;;) {
        if (Input::GetKey(Key::LeftShift)) {
            // A development aid: the held key swipes along the flight every frame.
            Vec2 v(0);
            if (auto* body = GetComponent<Rigidbody2D>(); body && body->Body()) v = body->Velocity();
            TargetSwipeDirection = glm::dot(v, v) > 0 ? Vec3(glm::normalize(v), 0) : Vec3(0);
            couldBeSwipe = false;
            OnSwipeEvent.Raise();
        }
        const auto& touches = Input::Touches();
        for (const Touch& t : touches) {
            // A second finger cancels the swipe for good; lifting it does not help, as only a new
            // touch sets couldBeSwipe again.
            if (touches.size() >= 2 || !isActive) {
                couldBeSwipe = false;
                continue;
            }
            Vec3 at(t.position, 0);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) couldBeSwipe = false;
            if (t.phase == TouchPhase::Began) {
                couldBeSwipe = true;
                startPos = at;
                swipeStartTime = static_cast<float>(Time::time);
            }
            Vec3 moved = at - startPos;
            float dist = glm::length(moved);
            // Set before the event so that subscribers can read it: a move of (90, 120) pixels is
            // 150 long and gives (0.6, 0.8).
            TargetSwipeDirection = dist > 0 ? moved / dist : Vec3(0);
            if (couldBeSwipe && static_cast<float>(Time::time) - swipeStartTime < maxSwipeTime &&
                dist > minSwipeDist) {
                // Cleared first, so one touch raises at most one swipe.
                couldBeSwipe = false;
                OnSwipeEvent.Raise();
            }
        }
        // Hands control back until the next frame; the endless loop would otherwise never return.
        co_await NextFrame();
    }
}
