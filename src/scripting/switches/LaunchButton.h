#pragma once
// A floor button that sinks slowly while the pip rests on it, its lamp blinking, and raises onPress
// once it is fully down. Taking off early sends it back up.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class SpriteRenderer;

class LaunchButton : public SceneComponent {
public:
    static void Describe(Type<LaunchButton>& type);

    /// The button has reached the bottom.
    void DownState();
    void CancelDown();

    SceneEvent onPress;
    Ref<SceneObject> mainButton;  // the part that sinks
    Ref<SpriteRenderer> launchLight;
    bool isDown = false;
    bool isMovingDown = false;
    float startY = 0;  // the button's local y at creation

    static constexpr float kTravel = 0.75f;  // units the button sinks
    static constexpr float kSinkTime = 3;    // seconds of resting to press it fully
    static constexpr float kReturnTime = 0.25f;

private:
    void OnCreate() override;
    void OnContactStay(const Contact2D& contact) override;
    void OnOverlapEnd(Collider2D& other) override;
};
