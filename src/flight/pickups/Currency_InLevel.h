#pragma once
// A coin that flies from where it appears into the wallet display at the top right of the view, and
// adds its value to the displayed amount when it arrives. The run's record is not changed.
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class Currency_InLevel : public SceneComponent {
public:
    static void Describe(Type<Currency_InLevel>& type);

    /// Starts the coin's life: it flies off after TimeToLive.
    void Init();
    void StartLife();
    /// The world point behind the view's top right corner, on the plane z = 0.
    void GetTargetPosition();
    /// Arrived: into the wallet display, and gone.
    void Disable();

    static constexpr float kFlightTime = 1;  // seconds to the wallet

    float TimeToLive = 1;  // seconds before it flies
    int Value = 1;
    Vec3 _target{0};
    Ref<SpriteRenderer> sp;
};
