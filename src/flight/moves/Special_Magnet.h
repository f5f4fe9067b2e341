#pragma once
// The magnet: a swipe makes the pip's PowerupMagnet reach far for MagnetDuration seconds, counted in
// the pip's physics steps, so flowers fly to it from a distance. Every swipe in flight starts it over.
#include <string>

#include "flight/pip/ISpecial.h"
#include "platform/Ref.h"

class ParticleSystem;
class PowerupMagnet;

class Special_Magnet : public ISpecial {
public:
    static void Describe(Type<Special_Magnet>& type);

    std::string SpecialDesciption() const override { return specialDescription; }
    void SetSpecialDesciption(std::string text) override { specialDescription = std::move(text); }
    bool TakeForceControl() const override { return takeForceControl; }
    void SetTakeForceControl(bool on) override { takeForceControl = on; }
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) override { isOn = on; }
    float ChargeTime() const { return chargeTime; }
    void StartSpecial(FlightControlled& pip) override;
    void UpdateSpecial() override;
    void EndSpecial() override;

    bool isOn = false;
    Ref<FlightControlled> flightControlled;
    float MagnetDuration = 20;  // seconds
    float timeStart = 0;        // seconds since the start
    float chargeTime = 5;       // not read
    /// On or below the special's object; looked up at start when empty.
    Ref<PowerupMagnet> magnet;
    std::string specialDescription = "special";
    Ref<ParticleSystem> fx_Particles;  // its emission is switched off at creation
    bool takeForceControl = false;

private:
    void OnCreate() override;
    void OnStart() override;
};
