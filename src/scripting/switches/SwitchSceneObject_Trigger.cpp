/*
 * Fades a set of cover sprites between two alphas as the player's collider comes and goes. The
 * overlap handlers decide when the pip counts as inside and then call Switch, which starts the
 * fades. _playerIsInTrigger is shared by them and keeps repeated overlap events from switching
 * twice.
 */
#include "scripting/switches/SwitchSceneObject_Trigger.h"

#include "flight/pip/FlightControlled.h"
#include "flight/pip/PipInput.h"
#include "flight/pip/PipTouch.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void SwitchSceneObject_Trigger::Describe(Type<SwitchSceneObject_Trigger>& type) {
    type.FIELD(CoverObjects).FIELD(CoverObjects_Renderers).FIELD(InsideActive).FIELD(Active).FIELD(Inactive);
    type.FIELD(SwitchTime).FIELD(_playerIsInTrigger).FIELD(_fcb);
    type.ACTION(Switch);
}

void SwitchSceneObject_Trigger::OnCreate() { CoverObjects_Renderers.assign(CoverObjects.size(), {}); }

void SwitchSceneObject_Trigger::OnStart() {
    CoverObjects_Renderers.assign(CoverObjects.size(), {});
    for (size_t i = 0; i < CoverObjects.size(); ++i) {
        SceneObject* cover = CoverObjects[i].Get();
        // An empty cover slot is skipped but keeps its index, so the two lists stay in step.
        if (!cover) continue;
        SpriteRenderer* r = cover->GetComponent<SpriteRenderer>();
        CoverObjects_Renderers[i] = r;
        cover->SetActive(true);
        if (r) r->color = Active;
    }
}

FlightControlled* SwitchSceneObject_Trigger::PipWithInput(Collider2D& other) {
    if (!PipTouch::IsPlayer(other)) return nullptr;
    FlightControlled* pip = other.Object().GetComponentInParent<FlightControlled>();
    return pip && pip->pipInput && pip->pipInput->IsActive() ? pip : nullptr;
}

void SwitchSceneObject_Trigger::OnOverlapBegin(Collider2D& other) {
    if (_playerIsInTrigger || !PipWithInput(other)) return;
    _playerIsInTrigger = true;
    Switch();
}

void SwitchSceneObject_Trigger::OnOverlapStay(Collider2D& other) {
    if (_playerIsInTrigger || !PipTouch::IsPlayer(other)) return;
    _fcb = other.Object().GetComponentInParent<FlightControlled>();
    if (!PipWithInput(other)) return;
    _fcb.Reset();
    _playerIsInTrigger = true;
    Switch();
}

void SwitchSceneObject_Trigger::OnOverlapEnd(Collider2D& other) {
    if (!_playerIsInTrigger || !PipWithInput(other)) return;
    _playerIsInTrigger = false;
    Switch();
}

void SwitchSceneObject_Trigger::Switch() {
    // Chosen from the state before the flip: with InsideActive false the covers go to Inactive.a,
    // 0.3 by default, and the next call brings them back to 1.
    float alpha = InsideActive ? 1 : Inactive.a;
    for (const Ref<SpriteRenderer>& r : CoverObjects_Renderers)
        if (r) {
            // Ends a fade still running, so a quick exit does not leave two fades writing one
            // alpha.
            Tweens::Kill(*r);
            Tween(*r).Fade(alpha, SwitchTime);
        }
    InsideActive = !InsideActive;
}
