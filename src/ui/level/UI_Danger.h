#pragma once
// The red screen edge that pulses, with a camera shake, while the pip flies fast enough to crash with
// quest items on board. Either pulsing (`_dangerOn`) or clear.
#include "platform/SceneComponent.h"

class CanvasGroup;

class UI_Danger : public SceneComponent {
public:
    static void Describe(Type<UI_Danger>& type);

    /// Starts the pulse and the shake; nothing while already on.
    void ShowDanger();
    /// Stops both; while off it only clears the edge, leaving any camera shake alone.
    void StopDanger();

    Ref<CanvasGroup> _edges;  // taken from this object when created
    float _min = 0.25f;       // alpha at the low point of the pulse
    float _max = 0.5f;
    float _duration = 0.35f;  // seconds from low to high
    bool _dangerOn = true;    // so that the first StopDanger fades the edge out; cleared at start

private:
    void OnCreate() override;
    void OnStart() override;
};
