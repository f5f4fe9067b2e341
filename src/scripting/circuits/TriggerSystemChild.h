#pragma once
// A switchable piece of a circuit: when on it fades out and loses its collider, turns by
// targetAngle, slides by targetPosition, or any mix of the three. A one-shot piece
// (CanBeTriggerdMultipleTimes off) never returns to StartActive once it has left it.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TweenAnimation.h"
#include "scripting/circuits/TriggerChild.h"

class SpriteRenderer;

class TriggerSystemChild : public TriggerChild {
public:
    static void Describe(Type<TriggerSystemChild>& type);

    void Triggered() override;
    void ResetObject() override;
    void ActivateChildTransition(bool isOn);
    void TransitionDissapear(bool isOn);
    void TransitionRotate(bool isOn);
    void TransitionSlide(bool isOn);
    void SetCollider(bool isActive);
    void SetChildActivate();
    void SetChildDeActivate();
    void SetChildStateInstantly(bool isOn);
    /// Shows the on look at once, for a level's builder to see where the piece ends up.
    void TestTransition();
    /// Takes the preview back.
    void ResetTransitions();

    bool _dissapear = true;
    bool _rotate = false;
    bool _slide = false;
    Ref<SceneObject> _collider;  // the object of the first collider at or below the piece
    Ref<SpriteRenderer> graphic;
    bool StartActive = true;
    bool isActive = false;  // on: faded, turned, moved
    bool CanBeTriggerdMultipleTimes = true;
    bool isFirstActivation = false;  // only while a reset runs: its transition is silent
    float startingAlpha = 1;
    float targetAlpha = 0;
    float transitionFadeTime = 1;  // seconds
    Ease fadeEasing = Ease::Linear;
    float startingAngle = 0;  // degrees about z, local
    float targetAngle = 90;   // degrees added when on
    float transitionTime = 1;
    Ease rotationEasing = Ease::Linear;
    Vec2 startingPosition{0};  // local
    Vec2 targetPosition{0};    // offset when on
    float transitionSlideTime = 1;
    Ease slideEasing = Ease::Linear;
    bool IsTestingPostion = false;

private:
    void OnCreate() override;
    void TakeStartValues();
};
