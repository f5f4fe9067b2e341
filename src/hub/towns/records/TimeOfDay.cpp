/*
 * Hands the text on to the label, and does nothing without one.
 */
#include "hub/towns/records/TimeOfDay.h"

#include "platform/CanvasText.h"

void TimeOfDay::DisplayTime(std::string _time) {
    if (CanvasText* label = timeDisplay.Get()) label->SetText(std::move(_time));
}
