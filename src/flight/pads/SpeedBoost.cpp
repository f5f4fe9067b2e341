/*
 * Turns a pass of the pip into one impulse and a short jump of the top magnet that leads back to
 * its idle swing. OnStart makes both sound sources before it calls MoveEffect, because the swing
 * takes its length from the hum's clip. LaunchEffect replaces the swing, and the end of its scale
 * tween calls MoveEffect again.
 */
#include "flight/pads/SpeedBoost.h"

#include "core/audio/SFXAudioManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/PipTouch.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float kIdleX = 0.2f;    // the top magnet's local x at rest
constexpr float kSwingX = 0.75f;  // and at the far end of its swing
constexpr float kSwingDelay = 0.1f;
constexpr float kFallbackSwing = 0.5f;  // seconds, for a hum without a clip
}  // namespace

void SpeedBoost::Describe(Type<SpeedBoost>& type) {
    type.FIELD(_force).FIELD(_startAngle).FIELD(_startAngleV2).FIELD(images).FIELD(topMagnet);
    type.FIELD(bottomMagnet).FIELD(audioSource).FIELD(magnetSuckThrough).FIELD(isSetup);
    type.ACTION(SetupSource).ACTION(SetupMagnetSuckthrough).ACTION(MoveEffect).ACTION(LaunchEffect);
}

void SpeedBoost::OnCreate() {
    images.clear();
    for (SpriteRenderer* r : Object().GetComponentsInChildren<SpriteRenderer>(true)) images.emplace_back(r);
}

void SpeedBoost::OnStart() {
    SetupSource();
    SetupMagnetSuckthrough();
    MoveEffect();
}

AudioSource& SpeedBoost::MakeSource(const char* name) {
    // A child of that name is used again, but each call adds a source to it. The callers' own
    // guards keep a holder from getting two.
    SceneObject* holder = Object().Find(name);
    if (!holder) holder = Object().CreateChild(name);
    return *holder->AddComponent<AudioSource>();
}

void SpeedBoost::SetupSource() {
    if (isSetup) return;
    SFXAudioManager* sfx = FindAnyOfType<SFXAudioManager>(false);
    // isSetup stays false on this way out, so a later call can try again.
    if (!sfx) return;  // no sound in this scene
    AudioSource& hum = MakeSource("Hum");
    sfx->SetUpPositional(hum, SFXenums::magnet_movement, 25, 60, true);
    audioSource = &hum;
    isSetup = true;
}

void SpeedBoost::SetupMagnetSuckthrough() {
    if (magnetSuckThrough) return;
    SFXAudioManager* sfx = FindAnyOfType<SFXAudioManager>(false);
    if (!sfx) return;
    AudioSource& fire = MakeSource("Fire");
    sfx->SetUpPositional(fire, SFXenums::magnet_suckthrough, 35, 80, false);
    magnetSuckThrough = &fire;
}

void SpeedBoost::MoveEffect() {
    if (audioSource) audioSource->Play();
    if (!topMagnet) return;
    SceneObject& magnet = topMagnet->Object();
    // The swing loops without end, so an older one has to go before scale and x are put back to
    // rest; otherwise two tweens would pull at the same x.
    Tweens::Kill(magnet, true);
    magnet.SetLocalScale(Vec3(1));
    Vec3 at = magnet.LocalPosition();
    magnet.SetLocalPosition({kIdleX, at.y, at.z});
    // One swing across takes half the hum, so the magnet sways in time with it.
    float swing = audioSource && audioSource->clip ? audioSource->clip->Length() / 2 : kFallbackSwing;
    Tween(magnet).LocalMoveX(kSwingX, swing).Ease(Ease::OutCirc).Loop(Loop::Yoyo).Delay(kSwingDelay);
}

void SpeedBoost::LaunchEffect() {
    if (magnetSuckThrough) magnetSuckThrough->Play();
    if (!topMagnet) return;
    SceneObject& magnet = topMagnet->Object();
    Tweens::Kill(magnet);
    magnet.SetLocalScale(Vec3(1));
    Tween(magnet).LocalMoveX(0, 0.1f);
    // The slide to the centre is over after 0.1 s, the growth after 0.5 s, so the idle swing hangs
    // on the longer of the two.
    Tween(magnet).Scale(1.1f, 0.5f).OnComplete([this] { MoveEffect(); });
}

void SpeedBoost::OnOverlapBegin(Collider2D& other) {
    FlightControlled* pip = PipTouch::FlyingPip(other);
    // The pip's own body only: a reach around it (a magnet) must not fire the ring a second time.
    if (!pip || !pip->RB2d || other.AttachedBody() != pip->RB2d.Get()) return;
    Vec2 v = pip->RB2d->Velocity();
    // A pip at rest has no direction, and normalizing a zero vector would divide by zero; it then
    // gets the lift alone.
    Vec2 along = glm::dot(v, v) > 0 ? glm::normalize(v) : Vec2(0);
    // The pip's speed doesn't matter, only its direction. Level flight to the right gives (1,
    // 0.25) * 1800 = (1800, 450); straight up gives 2250 and straight down 1350, since the lift is
    // added after normalizing.
    pip->RB2d->AddForce(Vec2(along.x, along.y + kLift) * _force, ForceMode2D::Impulse);
    LaunchEffect();
}
