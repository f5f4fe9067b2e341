/*
 * Casts both rays each frame while the pip flies, moves the dust to the hit and tells the pip
 * where the surface lies. A hit starts a delayed switch-on; losing the surface or leaving flight
 * cancels it and stops the emission. OnCreate must have found the particle system before OnStart
 * takes it as the switch.
 */
#include "flight/pip/DustEffect.h"

#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

namespace {
constexpr const char* kNoEffectTag = "NoEffect";
}

void DustEffect::Describe(Type<DustEffect>& type) {
    type.FIELD(UpDown).FIELD(ParticleObject).FIELD(activeFX).FIELD(particle).FIELD(mask);
    type.FIELD(parentObject).FIELD(FX_Distance).FIELD(effectType).FIELD(isOn);
    type.ACTION(EnableEffect).ACTION(DisableEffect).ACTION(DisableAll);
}

void DustEffect::OnCreate() {
    if (ParticleObject) particle = ParticleObject->GetComponent<ParticleSystem>();
}

void DustEffect::OnStart() {
    em = particle;
    isOn = false;
    SetEmission(false);
}

void DustEffect::SetEmission(bool on) {
    if (em) em->emissionEnabled = on;
}

void DustEffect::OnFrame() {
    if (parentObject && parentObject->flightState == FlightControlled::Flight_States::flight) {
        Vec2 from(Position());
        RayHit2D slanted = Physics2D::RayCast(from, {0.4f, float(UpDown)}, FX_Distance, mask);
        RayHit2D straight = Physics2D::RayCast(from, {0, float(UpDown)}, FX_Distance, mask);
        if (slanted || straight) {
            // The slanted ray wins when both hit.
            const RayHit2D& hit = slanted ? slanted : straight;
            SetType(*hit.collider);
            // Empty until a first surface without the "NoEffect" tag was hit, unless set
            // beforehand.
            if (activeFX) {
                activeFX->SetPosition(Vec3(hit.point, activeFX->Position().z));
                // The offset from the pip to the surface, stored for the side this dust object
                // watches.
                Vec2 toHit = hit.point - Vec2(parentObject->Position());
                (UpDown > 0 ? parentObject->CounterForce_Top : parentObject->CounterForce_Bottom) = toHit;
                // This runs each frame of contact, so a start already pending must not be started
                // again. The tag is tested once more because SetType has just switched the dust
                // off for such a surface.
                if (!hit.collider->HasTag(kNoEffectTag) && !isOn && !_enabling.IsRunning())
                    _enabling = StartRoutine(EnableLater());
            }
            return;
        }
    }
    // The pending start goes first, even while the dust is still off; a contact shorter than the
    // delay would otherwise light up in the air.
    StopRoutine(_enabling);
    if (isOn) GoOff();
}

ResumableRoutine DustEffect::EnableLater() {
    co_await Seconds(kEnableDelay);
    EnableEffect();
}

void DustEffect::GoOff() {
    isOn = false;
    SetEmission(false);
}

void DustEffect::SetType(Collider2D& coll) {
    if (coll.HasTag(kNoEffectTag)) {
        StopRoutine(_enabling);
        GoOff();
        return;
    }
    effectType = CollType::Obstacle;
    activeFX = ParticleObject;
}

void DustEffect::EnableEffect() {
    SetEmission(false);
    isOn = true;
    SetEmission(true);
}

void DustEffect::DisableEffect() {
    isOn = false;
    SetEmission(false);
}

void DustEffect::DisableAll() { SetEmission(false); }
