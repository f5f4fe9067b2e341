/*
 * Drives a bubble through its states with tweens and one timer. A touch starts the rise, the end
 * of the rise starts the stay, the timer starts the sinking, and landing makes the bubble
 * touchable again. Each of these delayed steps checks the current state first, because a later
 * switch may have overtaken it.
 */
#include "flight/hazards/GP_GroundBubble.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

void GP_GroundBubble::Describe(Type<GP_GroundBubble>& type) {
    type.FIELD(UpTime).FIELD(UpScale).FIELD(TransferUpScale).FIELD(TimeToUp).FIELD(_target);
    type.FIELD(ObjectToEnableOnTrigger)
        .FIELD(UpPosition)
        .FIELD(IsLethal)
        .FIELD(IsReward)
        .FIELD(_currentState);
    type.ACTION(SwitchState);
}

void GP_GroundBubble::OnStart() {
    startPos = Position();
    startScale = Object().LocalScale();
    sp = GetComponent<SpriteRenderer>();
}

void GP_GroundBubble::ShowObject(bool on) {
    if (ObjectToEnableOnTrigger) ObjectToEnableOnTrigger->SetActive(on);
}

void GP_GroundBubble::SwitchState(States _newState) {
    if (_newState == _currentState) return;
    // Stored first: arrival callbacks of the move switch on from the new state.
    _currentState = _newState;
    auto fade = [this](float alpha, float seconds) {
        if (sp) Tween(*sp).Fade(alpha, seconds);
    };
    switch (_newState) {
        case States::Ground:
            ShowObject(false);
            // Scales derive from the start scale's x. With 2 and the default factors, the bubble
            // is 2 on the ground, 1 while rising, 3 in the air and 1 when collected.
            Tween(Object()).Scale(startScale.x, 0.25f);
            fade(0.75f, 0.15f);
            break;
        case States::GroundToAir: {
            ShowObject(false);
            Tween(Object()).Scale(startScale.x * TransferUpScale, 0.25f);
            fade(0.5f, 0.15f);
            // Without a target the bubble goes through the same cycle on the spot.
            Vec3 to = _target ? _target->Position() : startPos;
            Tween(Object()).Move(to, TimeToUp).Ease(Ease::OutBack).OnComplete([this] {
                if (_currentState == States::GroundToAir) SwitchState(States::Air);
            });
            break;
        }
        case States::Air:
            ShowObject(true);
            Tween(Object()).Scale(startScale.x * UpScale, 0.1f).Ease(Ease::InOutBounce);
            fade(1, 0.15f);
            // Restart replaces a stay still running from an earlier visit to Air, so an old timer
            // cannot cut the new one short.
            Restart(_keepactive, StayUp());
            break;
        case States::AirToGround:
            ShowObject(false);
            Tween(Object()).Scale(startScale.x, 0.25f);
            fade(0.5f, 0.15f);
            Tween(Object()).Move(startPos, 0.25f).Ease(Ease::OutBounce).OnComplete([this] {
                if (_currentState == States::AirToGround) SwitchState(States::Ground);
            });
            break;
        case States::Collected:
            ShowObject(false);
            Tween(Object()).Scale(startScale.x * 0.5f, 0.15f);
            fade(0, 1);
            // No completion callback here: Collected has no following state, and OnOverlapBegin
            // does not react to it.
            Tween(Object()).Move(startPos, 0.25f).Ease(Ease::OutBounce);
            break;
    }
}

ResumableRoutine GP_GroundBubble::StayUp() {
    float t = 0;
    while (t < UpTime) {
        t += Time::deltaTime;
        co_await NextFrame();
    }
    _keepactive = {};
    // A bubble collected during its stay does not stop this timer; the check keeps the late timer
    // from pulling it out of Collected.
    if (_currentState == States::Air) SwitchState(States::AirToGround);
}

void GP_GroundBubble::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    if (_currentState == States::Air)
        SwitchState(States::Collected);
    else if (_currentState == States::Ground)
        SwitchState(States::GroundToAir);
}
