/*
 * Waits TimeToLive seconds, then moves the object to the view's top right corner while its sprite
 * fades, and adds Value to the wallet display on arrival. Init starts the chain, and the tween's
 * completion ends it in Disable.
 */
#include "flight/pickups/Currency_InLevel.h"

#include "hub/wallet/Currency.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_Manager.h"

void Currency_InLevel::Describe(Type<Currency_InLevel>& type) {
    type.FIELD(TimeToLive).FIELD(Value).FIELD(_target).FIELD(sp);
    type.ACTION(Init).ACTION(StartLife).ACTION(GetTargetPosition).ACTION(Disable);
}

void Currency_InLevel::Init() {
    CallLater("StartLife", TimeToLive);
    sp = Object().GetComponentInChildren<SpriteRenderer>();
}

void Currency_InLevel::StartLife() {
    GetTargetPosition();
    if (sp) Tween(*sp).Fade(0, kFlightTime);
    Tween(Object()).Move(_target, kFlightTime).OnComplete([this] { Disable(); });
}

void Currency_InLevel::GetTargetPosition() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    // With the camera at z = -10 the depth is 10, so a camera looking along +z gets a point at z =
    // 0.
    float depth = -camera->Object().Position().z;
    _target = camera->ViewportToWorldPoint({1, 1, depth});
}

void Currency_InLevel::Disable() {
    UI_Manager* ui = UI_Manager::Instance();
    if (::Currency* wallet = ui ? ui->ui_currency.Get() : nullptr) wallet->AddSoftCurrency(Value);
    Object().SetActive(false);
}
