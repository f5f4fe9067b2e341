#pragma once
// A round countdown: its "Fill" child empties like a clock hand as the time given runs down. The
// caller feeds it the time passed; a duration of 0 or less shows it empty.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;

class CountdownTimer : public SceneComponent {
public:
    static void Describe(Type<CountdownTimer>& type);

    /// Nothing while a count runs; the caller ends it by clearing isCounting.
    void StartCountdown(float duration);
    /// `currentPoint` seconds of the duration have passed.
    void updateCountDown(float currentPoint);

    Ref<CanvasImage> circularSilder;
    bool isCounting = false;
    float totalDuration = 0;  // seconds

private:
    void OnCreate() override;
};
