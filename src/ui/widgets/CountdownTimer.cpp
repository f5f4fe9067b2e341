/*
 * Turns elapsed times it is fed into the fill of a circular image; no clock runs here, so the fill
 * moves just when updateCountDown is called.
 */
#include "ui/widgets/CountdownTimer.h"

#include <algorithm>

#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"

void CountdownTimer::Describe(Type<CountdownTimer>& type) {
    type.FIELD(circularSilder)
        .FIELD(isCounting)
        .FIELD(totalDuration)
        .ACTION(StartCountdown)
        .ACTION(updateCountDown);
}

void CountdownTimer::OnCreate() {
    if (SceneObject* fill = Object().Find("Fill")) circularSilder = fill->GetComponent<CanvasImage>();
}

void CountdownTimer::StartCountdown(float duration) {
    if (isCounting) return;
    isCounting = true;
    totalDuration = duration;
}

void CountdownTimer::updateCountDown(float currentPoint) {
    if (!circularSilder) return;
    // With a duration of 10, a point of 4 gives (10 - 4) / 10 = 0.6; a point of 12 gives -0.2,
    // which the clamp below raises to 0.
    const float share = totalDuration > 0 ? (totalDuration - currentPoint) / totalDuration : 0;
    circularSilder->fillAmount = std::clamp(share, 0.0f, 1.0f);
}
