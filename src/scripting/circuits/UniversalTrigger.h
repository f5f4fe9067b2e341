#pragma once
// A switch of a circuit: the flying pip touches its pulsing button and the whole circuit fires, and
// the button goes dark. With ResetAfterTime it recharges over TimedReset seconds (its gauge fills
// when it will fire the circuit back) and lights up again.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;
class TriggerSystem;

class UniversalTrigger : public SceneComponent {
public:
    static void Describe(Type<UniversalTrigger>& type);

    /// The circuit fired: a switch that follows the others goes dark or lights again with it.
    void Triggered();
    void ResetObject();
    void SetDisabledState();
    void SetEnabledState();
    ResumableRoutine RechargeTrigger();

    Ref<TriggerSystem> triggersystem;
    bool IsTriggered = false;  // fired and dark
    Ref<SpriteRenderer> childGraphic;
    bool ResetAfterTime = false;
    float TimedReset = 0;                  // seconds of recharge
    bool ResetChildrenAfterReset = false;  // the recharge fires the circuit back; its gauge fills
    bool IsTriggedByOtherTriggers = false;
    Ref<SpriteRenderer> RechargeGraphic;  // drawn with a "_Cutoff" material
    Vec3 startGraphicScale{1};
    float timeCounter = 0;  // seconds spent recharging

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    void PulseButton();
};
