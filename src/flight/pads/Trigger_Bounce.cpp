/*
 * Answers a hit by handing the pip a direction and a strength, then keeps the pad at rest through
 * CanBounce. The direction is worked out once in OnStart, so a pad turned later needs
 * CalculateDirection again. Three delayed steps follow a bounce: EnableCharacterBounce frees the
 * pip after 0.25 s, SetTrigger brings the collider back when the wobble ends (or after 0.5 s
 * without a drawing), and ReactivateBounce arms the pad after kRestTime.
 */
#include "flight/pads/Trigger_Bounce.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/PlaySfx.h"
#include "platform/Collider2D.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

void Trigger_Bounce::Describe(Type<Trigger_Bounce>& type) {
    type.FIELD(graphic).FIELD(CanBounce).FIELD(VariableUpDownDirection).FIELD(BounceStrenght);
    type.FIELD(ScaleFactor).FIELD(BounceDirection).FIELD(direction).FIELD(wDirection).FIELD(localCollider);
    type.FIELD(AutoBounce).FIELD(PreventVelocityCollision).FIELD(rotationValue).FIELD(_bouncedAt);
    type.ACTION(ReactivateBounce).ACTION(EnableCharacterBounce).ACTION(SetTrigger);
    type.ACTION(EnableAutoBounce).ACTION(CalculateDirection);
}

void Trigger_Bounce::OnCreate() {
    localCollider = GetComponent<Collider2D>();
    FindGraphic();
}

void Trigger_Bounce::FindGraphic() {
    if (SpriteRenderer* own = GetComponent<SpriteRenderer>()) {
        // The pad's own sprite moves to a child of its own, so the wobble scales the drawing about
        // the pad's pivot and leaves the collider as it is.
        SceneObject* copy = Object().CreateChild("Graphic");
        copy->SetLocalPosition(Vec3(0));
        copy->SetEuler(Object().Euler());
        copy->SetLocalScale(Vec3(1));
        auto* drawn = copy->AddComponent<SpriteRenderer>();
        drawn->sprite = own->sprite;
        drawn->material = own->material;
        drawn->color = own->color;
        drawn->sortingLayer = own->sortingLayer;
        drawn->sortingOrder = own->sortingOrder;
        own->SetEnabled(false);
        graphic = copy;
        return;
    }
    // Without a sprite of its own the pad takes the first one below it, then the first one below
    // its parent, which may belong to a sibling.
    SpriteRenderer* found = Object().GetComponentInChildren<SpriteRenderer>(true);
    if (!found && Object().Parent()) found = Object().Parent()->GetComponentInChildren<SpriteRenderer>(true);
    if (found) graphic = &found->Object();
}

void Trigger_Bounce::CalculateDirection() {
    const float a = glm::radians(BounceDirection);
    const float turn = glm::radians(Object().Euler().z);
    // An angle of 0 is the pad's up, (0, 1), and 90 gives (-1, 0). The pad's z rotation then turns
    // that: with a turn of 90 as well, (-1, 0) becomes (0, -1) in the world.
    Vec2 local{-std::sin(a), std::cos(a)};
    wDirection = Vec3(local.x * std::cos(turn) - local.y * std::sin(turn),
                      local.x * std::sin(turn) + local.y * std::cos(turn), 0);
}

void Trigger_Bounce::OnContactBegin(const Contact2D& contact) {
    if (!contact.other || !contact.other->HasTag("Player")) return;
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* runPip = run ? run->localCharacter() : nullptr;
    if (!runPip || runPip->flightState != FlightControlled::Flight_States::flight || !CanBounce) return;

    CanBounce = false;
    // Has to be set before the old wobble is killed: a SetTrigger still left from an earlier
    // bounce then measures from this one and can't arm the pad early.
    _bouncedAt = Time::time;
    CallLater("ReactivateBounce", kRestTime);
    if (PreventVelocityCollision) runPip->DontBounce = true;
    if (HasTag("Gameplay_Bounceable") && BounceStrenght > kSoundStrength) PlaySfx(SFXenums::MushroomBounce);
    if (graphic) Tweens::Kill(*graphic, true);

    Vec2 f{wDirection.x, wDirection.y};
    if (VariableUpDownDirection && contact.pointCount > 0) {
        // Only the sign of y changes, x stays. A direction of (0, 1) becomes (0, -1) for a pip
        // below the contact point, while a purely sideways pad bounces the same from both sides.
        const bool fromBelow = contact.other->Object().Position().y < contact.points[0].y;
        f.y = fromBelow ? -std::abs(f.y) : std::abs(f.y);
    }
    if (auto* pip = contact.other->Object().GetComponentInParent<FlightControlled>())
        pip->DoBounce(f, BounceStrenght);

    // With the defaults 2000 / 6000 is about 0.33, which is cut to 0.25; below a strength of 1500
    // the wobble grows with the strength.
    const float c = std::clamp(BounceStrenght / ScaleFactor, 0.0f, kMaxWobble);
    CallLater("EnableCharacterBounce", 0.25f);
    if (graphic) {
        graphic->SetLocalScale(Vec3(1));
        Tween(graphic).PunchScale({-c, c, 1}, 1, 6, 0.5f).OnComplete([this] { SetTrigger(); });
    } else {
        CallLater("SetTrigger", 0.5f);
        if (localCollider) localCollider->SetEnabled(false);
    }
    CanBounce = false;
}

void Trigger_Bounce::EnableCharacterBounce() {
    GameManager* run = GameManager::gameManager.Get();
    // Clears the flag whether or not this pad set it, so it also ends a hold that another pad
    // began.
    if (FlightControlled* pip = run ? run->localCharacter() : nullptr) pip->DontBounce = false;
}

// A wobble that ends after 0.98 s arms the pad, because the limit is 0.95 s. The 0.5 s call of an
// undrawn pad only restores the collider and leaves the arming to ReactivateBounce.
void Trigger_Bounce::SetTrigger() {
    if (localCollider) localCollider->SetEnabled(true);
    // A pad without a drawing has its collider back after half the rest; it still waits out the rest.
    if (Time::time - _bouncedAt >= kRestTime - kRestSlack) CanBounce = true;
}

void Trigger_Bounce::EnableAutoBounce() {
    if (!graphic) return;
    Tweens::Kill(*graphic, true);
    rotationValue = {0, 0, 25};
    graphic->SetLocalScale(Vec3(1));
    // The random length keeps neighbouring pads out of step. A bounce kills this loop, and it
    // takes a new call to start it again.
    const float length = Random::Range(2.0f, 5.0f);
    Tween(graphic).PunchScale({-0.2f, 0.2f, 1}, length, 1, 0.1f).Loop(Loop::Yoyo).Ease(Ease::InOutCirc);
}
