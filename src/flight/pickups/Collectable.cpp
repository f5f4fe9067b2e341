/*
 * Takes a flower from its idle state through pickup, throw and return. Setup prepares it once; a
 * touch leads through Touched to Collect, which hides it, and ResetCollectable puts it back at its
 * start. ReturnToStartPosition instead throws it off, lets it blink while it can be caught again,
 * and sends it home into ResetCollectable. isCollected decides whether a touch counts, and these
 * changes of state stop the running routines first so that no older one interferes. A chain's root
 * also holds its members, shows them in turn and counts their pickups in order.
 */
#include "flight/pickups/Collectable.h"

#include <cmath>

#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "flight/fx/FX_Manager.h"
#include "flight/pickups/PickupManager.h"
#include "flight/pip/PipTouch.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Project.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr const char* kSortingLayer = "GameAssets";
constexpr int kOwnSpriteOrder = 10;
constexpr int kCopyOrder = 100;
constexpr float kHideTime = 0.05f;               // seconds of the fade when taken
constexpr float kIdleScale = 1.2f;               // the pulse's peak
constexpr float kSoundNear = 5, kSoundFar = 50;  // units
constexpr float kReturnThrow = 0.1f;             // share of the hit's force a returned flower flies off with
constexpr float kReturnScatter = 5;              // units/s of random sideways and upward drift
constexpr float kMoveTime = 1;                   // seconds to reach a target
constexpr float kTargetReach = 2;                // units

int FixedLayer() {
    int layer = ProjectSettings::Layer("Pickup");
    // A negative index means the project has no such layer; layer 0 stands in for it.
    return layer < 0 ? 0 : layer;
}
}  // namespace

void Collectable::Describe(Type<Collectable>& type) {
    type.FIELD(type)
        .FIELD(IsCollectionTrigger)
        .FIELD(IsChain)
        .FIELD(IntervalBetweenSpawn)
        .FIELD(CollectableID);
    type.FIELD(IsPartOfCollection).FIELD(CollectionRoot).FIELD(isFinalCollected).FIELD(PlacedInStage);
    type.FIELD(isCollected)
        .FIELD(targetReached)
        .FIELD(childToEnable)
        .FIELD(collRadius)
        .FIELD(nextChildInRange);
    type.FIELD(thisObject).FIELD(collectableChildren).FIELD(startScale).FIELD(startPos).FIELD(_coll);
    type.FIELD(rb2d).FIELD(sp).FIELD(glow).FIELD(endRot).FIELD(target).FIELD(originalColor);
    type.FIELD(blendableColor).FIELD(LifeTimeBeforeReset).FIELD(timeSincePickup).FIELD(childGraphic);
    type.FIELD(sp_child).FIELD(manager).FIELD(FinishedSetup).FIELD(audioSource).FIELD(isFlickerOn);
    type.FIELD(targetPosition).FIELD(freezeTime);
    type.ACTION(Setup).ACTION(EnableDisableCollectable).ACTION(SetPhysical).ACTION(Enable).ACTION(Disable);
    type.ACTION(ResetCollectable).ACTION(Collected).ACTION(FreezeTime).ACTION(ResetTimer);
    type.ACTION(PassedTimeSincePickup).ACTION(ReturnToStartPosition).ACTION(MoveToTarget);
    type.ACTION(EnableCollection).ACTION(DisableCollection).ACTION(EnableNext).ACTION(SetSequence);
}

// ---- set-up -----------------------------------------------------------------------------------------

void Collectable::Setup() {
    // ResetCollectable calls this every time. A second run would take the flower's present place
    // as its home and build another copy of the drawing.
    if (FinishedSetup) return;
    SceneObject& self = Object();
    manager = self.GetComponentInParent<PickupManager>();

    sp = GetComponent<SpriteRenderer>();
    if (sp) {
        originalColor = sp->color;
        sp->sortingLayer = kSortingLayer;
        sp->sortingOrder = kOwnSpriteOrder;
    }
    blendableColor = Color(Vec3(originalColor), 0.25f);
    thisObject = &self;
    // Kept as the full value, because SetGlowAlpha takes its alpha as a share of it: with an
    // authored 0.6, an alpha of 1 gives 0.6 again.
    if (glow) _glowAlpha = glow->color.a;

    _coll = GetComponent<CircleCollider2D>();
    if (!_coll) _coll = self.AddComponent<CircleCollider2D>();
    _coll->SetRadius(collRadius);
    rb2d = GetComponent<Rigidbody2D>();
    if (!rb2d) rb2d = self.AddComponent<Rigidbody2D>();
    rb2d->SetKinematic(true);
    rb2d->SetSimulated(true);

    startScale = self.LocalScale();
    startPos = self.Position();
    isCollected = false;
    // Members have to be entered after Setup, since it empties the list.
    collectableChildren.clear();

    // Every kind of flower shows the one shared flower sprite.
    if (sp) {
        GameManager* run = GameManager::gameManager.Get();
        GameplayData* data =
            run && run->gameplayData ? run->gameplayData : Resources::TryLoad<GameplayData>("GameplayData");
        if (data && data->FlowerPickupSprite) sp->sprite = data->FlowerPickupSprite;
    }

    if (sp) {
        // The drawing moves to a child so that the idle spin and pulse leave the collider's angle
        // and size alone. It is copied only after the shared sprite has been set, or it would show
        // the old one.
        SceneObject* copy = self.CreateChild("Graphic");
        copy->SetLocalPosition(Vec3(0));
        SpriteRenderer* drawn = copy->AddComponent<SpriteRenderer>();
        drawn->sprite = sp->sprite;
        drawn->material = sp->material;
        drawn->color = originalColor;
        drawn->sortingLayer = kSortingLayer;
        drawn->sortingOrder = kCopyOrder;
        childGraphic = copy;
        sp_child = drawn;
        sp->SetEnabled(false);
    }
    StartIdle();

    // Comes after the collider, the body and the copy exist, because SetPhysical changes all
    // three. Currency that was not placed in the stage thus starts out as a falling, solid body.
    if (type == CollectableType::Currency && !PlacedInStage) SetPhysical(true);

    audioSource = &AudioSource::OnObject(self);
    audioSource->loop = false;
    audioSource->volume = 1;
    SFXAudioManager* sfx = SFXAudioManager::Instance();
    audioSource->MakePositional(kSoundNear, kSoundFar, sfx ? sfx->SFXMixer : nullptr);

    FinishedSetup = true;
}

void Collectable::StartIdle() {
    if (!childGraphic) return;
    SceneObject& copy = *childGraphic;
    // Both loops start from the copy's present angle and scale, so the old tweens go first and the
    // values are put back to rest.
    Tweens::Kill(copy, true);
    copy.SetLocalEuler(Vec3(0));
    copy.SetLocalScale(Vec3(1));
    // Each flower draws its own pace, so a row of them never turns in step.
    float spin = float(Random::Range(3, 10));
    float pulse = float(Random::Range(1, 4));
    Tween(copy).LocalRotate(endRot, spin, TurnMode::AsGiven).Ease(Ease::InOutBack).Loop(Loop::Restart);
    Tween(copy).Scale(kIdleScale, pulse).Ease(Ease::InOutBack).Loop(Loop::Yoyo);
}

void Collectable::ShowCopy(Color color) {
    if (sp_child) {
        // A fade still running would overwrite the colour in the next frame.
        Tweens::Kill(*sp_child);
        sp_child->color = color;
    }
}

void Collectable::SetGlowAlpha(float alpha, float duration) {
    if (!glow) return;
    Tweens::Kill(*glow);
    if (duration <= 0) {
        glow->color.a = alpha * _glowAlpha;
        return;
    }
    Tween(*glow).Fade(alpha * _glowAlpha, duration);
}

void Collectable::ApplyColliders() {
    if (_coll) {
        _coll->SetRadius(collRadius);
        _coll->SetEnabled(true);
    }
    if (rb2d) {
        rb2d->SetKinematic(true);
        rb2d->SetSimulated(true);
    }
}

// Switches between two states. A fixed flower is a trigger of full radius on the pickup layer and
// hangs in place; a physical one is solid, smaller, on layer 0 and moved by the physics.
void Collectable::SetPhysical(bool isPhysical) {
    if (!isPhysical) {
        Object().SetLayer(FixedLayer());
        if (_coll) {
            _coll->SetTrigger(true);
            _coll->SetRadius(collRadius);
            _coll->SetEnabled(true);
        }
        if (rb2d) rb2d->SetKinematic(true);
        return;
    }
    Object().SetLayer(0);
    bool currency = type == CollectableType::Currency;
    if (_coll) {
        // With a collRadius of 2, currency gets a solid radius of 1 and other kinds 0.4.
        _coll->SetRadius(currency ? collRadius * 0.5f : collRadius / 5);
        _coll->SetEnabled(true);
        _coll->SetTrigger(false);
    }
    if (rb2d) {
        if (currency) rb2d->SetGravityScale(0.5f);
        rb2d->SetBodyType(BodyType2D::Dynamic);
        rb2d->SetSimulated(true);
        rb2d->SetBodyRotation(0);
    }
    originalColor.a = 1;
    ShowCopy(originalColor);
}

void Collectable::EnableDisableCollectable(bool isOn) {
    // The motion of an earlier throw is cleared in both directions, so a flower that comes back
    // doesn't drift off.
    if (rb2d) {
        rb2d->SetVelocity(Vec2(0));
        rb2d->SetAngularVelocity(0);
        rb2d->SetBodyRotation(0);
    }
    if (isOn) {
        if (_coll) _coll->SetEnabled(true);
        if (rb2d) rb2d->SetSimulated(true);
        if (sp_child) {
            Color c = sp_child->color;
            c.a = 1;
            ShowCopy(c);
        }
        SetGlowAlpha(1, 0);
        // Only currency switches its whole object off when taken, so only currency has to switch
        // it on again; other kinds stay active and are merely hidden.
        if (type == CollectableType::Currency) Object().SetActive(true);
        return;
    }
    if (_coll) _coll->SetEnabled(false);
    if (rb2d) rb2d->SetSimulated(false);
    if (sp_child) {
        Tweens::Kill(*sp_child);
        Tween(*sp_child).Fade(0, kHideTime);
    }
    SetGlowAlpha(0, kHideTime);
    // The pickup sound plays from this same object, and switching it off at once would cut the
    // sound short.
    if (type == CollectableType::Currency) StartRoutine(SwitchOffAfterSound());
}

ResumableRoutine Collectable::SwitchOffAfterSound() {
    while (audioSource && audioSource->IsPlaying()) co_await NextFrame();
    Object().SetActive(false);
}

void Collectable::Enable() {
    ApplyColliders();
    Object().SetLocalScale(startScale);
    if (rb2d) rb2d->SetSimulated(true);
    Object().SetActive(true);
    if (childGraphic) childGraphic->SetActive(true);
}

void Collectable::Disable() {
    ApplyColliders();
    Object().SetLocalScale(startScale);
    // Must follow ApplyColliders, which switches the simulation on.
    if (rb2d) rb2d->SetSimulated(false);
    Object().SetActive(false);
    if (childGraphic) childGraphic->SetActive(false);
}

// ---- collection -------------------------------------------------------------------------------------

void Collectable::OnOverlapBegin(Collider2D& other) { Touched(other, false); }

void Collectable::OnContactBegin(const Contact2D& contact) {
    if (contact.other) Touched(*contact.other, true);
}

void Collectable::Touched(Collider2D& other, bool solid) {
    if (!PipTouch::FlyingPip(other)) return;
    // A solid flower becomes a trigger at the first touch, so the pip flies on through it. This
    // happens before the isCollected test, so a flower already taken doesn't block the pip either.
    if (solid && _coll) _coll->SetTrigger(true);
    if (childGraphic) Tweens::Kill(*childGraphic);
    if (isCollected) return;  // two colliders of the pip in one step count it once
    Collect();
    if (FX_Manager* fx = FX_Manager::Current()) fx->FX_Placement(FX_Manager::kPickup, Position());
    if (manager) manager->CollectCurrency();
}

void Collectable::PlayPickupSound(int id) {
    SFXAudioManager* sfx = SFXAudioManager::Instance();
    if (!sfx || !audioSource) return;
    auto which = static_cast<SFXenums>(id);
    audioSource->PlayOnce(sfx->ReturnAudioClip(which), sfx->ReturnAudioClipVolume(which));
}

void Collectable::Collect() {
    PlayPickupSound(static_cast<int>(SFXenums::G_PickupFlowers));
    PlayPickupSound(static_cast<int>(SFXenums::Pickupeffect));
    isFlickerOn = false;
    // Ends a throw or blink in progress, so a flower caught again isn't sent home later. It has to
    // stand before EnableDisableCollectable, which for currency starts the routine that waits for
    // the sound.
    StopAllRoutines();
    originalColor.a = 1;
    // A blinking flower may be pale at this moment; full opacity first makes the fade start from
    // the same value each time.
    ShowCopy(originalColor);
    if (childGraphic) {
        Tweens::Kill(*childGraphic, true);
        childGraphic->SetLocalEuler(Vec3(0));
    }
    isCollected = true;
    targetReached = false;
    EnableDisableCollectable(false);
    // The root hears of every pickup of its chain and decides itself whether it came in order.
    if (IsPartOfCollection && IsChain && CollectionRoot) CollectionRoot->ChainMemberCollected(CollectableID);
    timeSincePickup = 0;
}

void Collectable::ResetCollectable() {
    // Covers a flower that was never set up, whose start position and scale would otherwise be
    // unknown below.
    Setup();
    isCollected = false;
    isFinalCollected = false;
    // The body turns kinematic before it is placed, so gravity and an old throw no longer act on
    // it at its start position.
    SetPhysical(false);
    // A switch-off or flight still waiting would hide or move the fresh flower.
    StopAllRoutines();
    Object().SetPosition(startPos);
    Object().SetLocalScale(startScale);
    Object().SetLocalEuler(Vec3(0));
    originalColor.a = 1;
    ShowCopy(originalColor);
    timeSincePickup = 0;
    StartIdle();
    EnableDisableCollectable(true);
}

// ---- returning and moving ---------------------------------------------------------------------------

void Collectable::Collected() {
    isFinalCollected = true;
    Disable();
}

bool Collectable::PassedTimeSincePickup() {
    // Asking also advances the clock, so this is meant for one call per frame; two calls would age
    // the flower twice as fast. freezeTime holds the clock but not the answer.
    if (!freezeTime) timeSincePickup += Time::deltaTime;
    return !isFinalCollected && timeSincePickup >= LifeTimeBeforeReset;
}

void Collectable::ReturnToStartPosition(Vec2 force) {
    // Currency may have switched its object off after its sound, and must be visible again to be
    // thrown.
    Object().SetActive(true);
    StopAllRoutines();
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::PickupFlyAway);
    target.Reset();
    targetPosition = startPos;
    StartRoutine(Return(force));
}

ResumableRoutine Collectable::Return(Vec2 force) {
    targetReached = false;
    // Also brings back the collider and the simulation that the pickup switched off. The velocity
    // follows it, once the body is dynamic.
    SetPhysical(true);
    float x = Random::Range(-kReturnScatter, kReturnScatter);
    float y = Random::Range(-kReturnScatter, kReturnScatter);
    // The flower flies against the hit: a force of (100, 0) gives (-10, 0), and the scatter makes
    // that an x between -15 and -5 and a y between -5 and 5.
    if (rb2d) rb2d->SetVelocity(-force * kReturnThrow + Vec2(x, y));
    // A flower that was picked up keeps isCollected during this half second, so the pip can't take
    // it back at once; Flicker then clears it.
    co_await Seconds(0.5f);
    StartRoutine(Flicker());
    co_await Seconds(1);
}

float Collectable::FlickerBlend(float lifeTime, float elapsed) {
    // The blend runs through sin(1 - 3p) with p = lifeTime / (lifeTime - elapsed), which grows without
    // bound at the end; the last moment (and an empty life) would divide by zero, so it ends on the
    // flower's own colour instead.
    float left = lifeTime - elapsed;
    if (lifeTime <= 0 || left <= 0) return 0;
    // p starts at 1 and grows ever faster, so the blinking speeds up towards the end. For a life
    // of 10 s, elapsed 0 gives sin(-2), about -0.91, cut to 0: the flower's own colour. At 5 s p
    // is 2 and sin(-5) is about 0.96, almost the pale colour.
    float p = lifeTime / left;
    float blend = std::sin(1 - 3 * p);
    return std::isfinite(blend) ? glm::clamp(blend, 0.0f, 1.0f) : 0.0f;
}

ResumableRoutine Collectable::Flicker() {
    isFinalCollected = false;
    isCollected = false;
    isFlickerOn = true;
    // The clock goes on from where it stands and isn't zeroed here. A flower whose time is already
    // up skips the blinking and goes home after the short wait.
    while (timeSincePickup < LifeTimeBeforeReset) {
        timeSincePickup += Time::deltaTime;
        float blend = FlickerBlend(LifeTimeBeforeReset, timeSincePickup);
        if (sp_child) sp_child->color = glm::mix(originalColor, blendableColor, blend);
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    Tween(Object()).Move(targetPosition, kMoveTime);
    // As long as the tween, so the flower arrives before the reset sets its exact start position.
    co_await Seconds(kMoveTime);
    ResetCollectable();
}

void Collectable::MoveToTarget() { StartRoutine(MoveTo()); }

ResumableRoutine Collectable::MoveTo() {
    targetReached = false;
    if (!target) co_return;
    // The target's position is read once for the tween, so a target that moves isn't followed. The
    // time limit in the loop ends the wait even when the flower never comes within kTargetReach.
    Tween(Object()).Move(target->Position(), kMoveTime);
    float elapsed = 0;
    while (!targetReached) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        // The target can vanish during any wait; the loop then ends with targetReached still
        // false.
        if (!target) break;
        if (glm::distance(Position(), target->Position()) < kTargetReach || elapsed >= kMoveTime)
            targetReached = true;
    }
    if (childGraphic) childGraphic->SetLocalEuler(Vec3(0));
}

// ---- chains -----------------------------------------------------------------------------------------

void Collectable::ChainMemberCollected(int memberId) {
    // Only the next id in order counts. With three members and the counter at 0, the picks 0, 1, 2
    // complete the chain at the third, while 0, 2 leave it waiting for 1.
    if (memberId != nextChildInRange) return;
    ++nextChildInRange;
    if (nextChildInRange == int(collectableChildren.size()))
        if (GameManager* run = GameManager::gameManager.Get()) run->activeFlightData.ChainCompleted += 1;
}

void Collectable::EnableCollection() {
    childToEnable = 0;
    EnableNext();
}

void Collectable::EnableNext() {
    if (childToEnable >= int(collectableChildren.size())) return;
    if (Collectable* member = collectableChildren[size_t(childToEnable)].Get()) {
        member->Object().SetActive(true);
        if (member->childGraphic) member->childGraphic->SetLocalScale(Vec3(1));
        member->ApplyColliders();
    }
    // Moves on past an empty slot too. Three members at an interval of 0.2 s appear at 0, 0.2 and
    // 0.4 s, and the call at 0.6 s finds no member left and ends the series.
    ++childToEnable;
    CallLater("EnableNext", IntervalBetweenSpawn);
}

void Collectable::SetSequence() {
    if (childToEnable >= int(collectableChildren.size())) return;
    Collectable* member = collectableChildren[size_t(childToEnable)].Get();
    // Unlike EnableNext, this stops at an empty slot or a member without a drawing and leaves
    // childToEnable where it is.
    if (!member || !member->childGraphic) return;
    SceneObject& copy = *member->childGraphic;
    copy.SetLocalScale(Vec3(2));
    Tween(copy).Scale(1.0f, kChainPopTime).OnComplete([this] { EnableNext(); });
}

void Collectable::DisableCollection() {
    for (const Ref<Collectable>& member : collectableChildren)
        if (member) member->Disable();
    // With both counters at zero the next EnableCollection begins at the first member, and the
    // pickups are counted from id 0 again.
    childToEnable = 0;
    nextChildInRange = 0;
}
