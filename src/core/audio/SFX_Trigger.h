#pragma once
// A sound placed in a level: a positional source that plays one identifier from the start or from
// the pip's first touch, and a second identifier played through the effects player at the first
// touch after each run restart.
#include "core/audio/SFXenums.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;

class SFX_Trigger : public SceneComponent {
public:
    static void Describe(Type<SFX_Trigger>& type);

    /// Finds or adds the source and sets it up from the settings; runs at creation.
    void SetupSource();
    /// A run restarts: the touch sound may play again.
    void StartConditions();
    /// The pip touched the trigger.
    void Play();

    Ref<AudioSource> audioSource;  // the object's own source, or one added, when left empty
    float minDistance = 15;        // world units: full volume up to here
    float maxDistance = 50;        // world units: silent from here
    float customVolume = 1;
    float spatialBlend = 1;  // 1 is fully positional
    SFXenums Effect = SFXenums::UI_Click;
    SFXenums EffectOnTrigger = SFXenums::none;
    bool StartOnPlay = true;
    bool Loop = false;
    bool _firedEffect = false;  // EffectOnTrigger was played in this run
    bool _firedSFX = false;     // the source was started by a touch; never cleared

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnContactBegin(const Contact2D& contact) override;
};
