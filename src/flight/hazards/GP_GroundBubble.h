#pragma once
// A bubble resting on the ground: touched, it rises to its target and hangs there for UpTime; touched
// again while up, it is used up for the life of the scene. Touches while it rises or sinks do nothing.
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class GP_GroundBubble : public SceneComponent {
public:
    MEMBER_ENUM(States, Ground, GroundToAir, Air, AirToGround, Collected)

    static void Describe(Type<GP_GroundBubble>& type);

    void SwitchState(States _newState);

    float UpTime = 1;  // seconds up
    float UpScale = 1.5f;
    float TransferUpScale = 0.5f;
    float TimeToUp = 1;  // seconds of the rise
    Ref<SceneObject> _target;
    Ref<SceneObject> ObjectToEnableOnTrigger;  // shown only while the bubble is up
    float UpPosition = 25;                     // kept from the level files; read by nothing
    bool IsLethal = false, IsReward = false;   // likewise

    States _currentState = States::Ground;
    Vec3 startPos{0};
    Vec3 startScale{1};
    Ref<SpriteRenderer> sp;
    RoutineHandle _keepactive;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine StayUp();
    void ShowObject(bool on);
};
