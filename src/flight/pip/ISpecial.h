#pragma once
// A flown pip's special move: one component per pip, started by a swipe and stepped by the pip every
// physics step while it is on. Implementations call type.Base<ISpecial>() in their Describe.
#include <string>

#include "platform/SceneComponent.h"

class FlightControlled;

class ISpecial : public SceneComponent {
public:
    static void Describe(Type<ISpecial>&) {}

    virtual std::string SpecialDesciption() const = 0;
    virtual void SetSpecialDesciption(std::string text) = 0;
    /// While set, the special move alone drives the pip.
    virtual bool TakeForceControl() const = 0;
    virtual void SetTakeForceControl(bool on) = 0;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;
    virtual void StartSpecial(FlightControlled& pip) = 0;
    virtual void UpdateSpecial() = 0;
    virtual void EndSpecial() = 0;
};
