#pragma once
// The town's clock label: shows whatever time text the scene hands it.
#include <string>

#include "platform/CanvasText.h"
#include "platform/SceneComponent.h"

class TimeOfDay : public SceneComponent {
public:
    static void Describe(Type<TimeOfDay>& type) { type.FIELD(timeDisplay).ACTION(DisplayTime); }

    void DisplayTime(std::string _time);

    Ref<CanvasText> timeDisplay;
};
