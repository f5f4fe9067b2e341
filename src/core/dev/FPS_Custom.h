#pragma once
// A frame-time readout: the frame time smoothed over about ten frames, as "16.7 ms (60 fps)".
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasText;

class FPS_Custom : public SceneComponent {
public:
    static void Describe(Type<FPS_Custom>& type);

    /// The readout for a smoothed frame time in seconds; 0 or less reads as no frame yet.
    static std::string Format(float seconds);

    Ref<CanvasText> FPSText;
    float deltaTime = 0;  // seconds, smoothed

private:
    void OnFrame() override;
};
