#pragma once
// The dash: a swipe throws the pip along the swipe with an impulse, then pushes it on with a fading
// force while its drag is lowered, and plays the dash clip. While the dash is on, breakable obstacles
// the pip touches break. A new dash can start once the pip has gone BoostPauseDuration of frames
// without one.
//
// Timeline with the defaults: the impulse at the swipe; a push falling from half to a quarter of
// b_Speed over about 0.25 s, when the dash itself ends (fly clip, facing and fall force back to
// normal); the push carries on just under a quarter of b_Speed until the dash is available again,
// 1 s of frames later.
#include <string>

#include "flight/pip/ISpecial.h"
#include "platform/Ref.h"

class Collider2D;

class Special_SpeedBoost : public ISpecial {
public:
    static void Describe(Type<Special_SpeedBoost>& type);

    std::string SpecialDesciption() const override { return specialDescription; }
    void SetSpecialDesciption(std::string text) override { specialDescription = std::move(text); }
    bool TakeForceControl() const override { return takeForceControl; }
    void SetTakeForceControl(bool on) override { takeForceControl = on; }
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) override { isOn = on; }
    /// Nothing while the dash is not available.
    void StartSpecial(FlightControlled& pip) override;
    void UpdateSpecial() override;
    void EndSpecial() override;

    bool isOn = false;
    Ref<FlightControlled> flightControlled;
    float PulsePower = 500;           // not read
    float PulseDuration = 0.5f;       // seconds of push; the dash itself ends at half of it
    float InvincibleDuration = 1.5f;  // not read
    float timeStart = 0;              // seconds since the start, counted in the pip's physics steps
    float ChargeTime = 5;             // not read
    std::string specialDescription = "special";
    float DragFallofTime = 1;  // seconds over which the drag goes back
    float BoostDivideDragBy = 2;
    float _dragFallofTimer = 0;  // seconds left of the drag change
    bool takeForceControl = true;
    bool _isAvailable = true;
    float BoostPauseDuration = 1;  // seconds of frames after a dash before the next
    float _pauseTimer = 0;         // seconds since the last dash ended

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(Collider2D& other) override;
};
