#pragma once
// A decoration that bursts into particles when the pip flies into it, its sprite gone for good.
#include "core/audio/SFXenums.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class ParticleSystem;
class SpriteRenderer;

class ParticleTrigger : public SceneComponent {
public:
    static void Describe(Type<ParticleTrigger>& type);

    Ref<ParticleSystem> ps;             // the object's own, found at start
    Ref<SpriteRenderer> sp;             // hidden at the first touch
    SFXenums sound = SFXenums::none;    // played at the touch that breaks it, not at later ones
    static constexpr int kBurst = 100;  // particles per touch

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
};
