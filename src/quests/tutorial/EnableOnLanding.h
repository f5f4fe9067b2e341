#pragma once
// A landing place of the tutorial level: the pip setting down on it reveals an object (and may hide
// another), and one second later the touch hint asks for the next take-off. It fires once per scene
// load.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class Tutorial;

class EnableOnLanding : public SceneComponent {
public:
    static void Describe(Type<EnableOnLanding>& type);

    /// The touch hint, called 1 s after the landing.
    void EnableTutorial();
    /// Kept for scene bindings; does nothing.
    void EnableCharacter() {}

    Ref<SceneObject> ChildToEnable;
    Ref<SceneObject> ChildToDisable;  // optional
    Ref<Tutorial> tutorial;
    Ref<Collider2D> localCollider;
    bool Triggered = false;

    static constexpr float kHintDelay = 1;  // seconds between the landing and the touch hint

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
};
