#pragma once
// Fades out and stops a list of sources when the pip comes through, then gives each its volume back
// so that whatever starts it later is heard as authored.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;

class SFX_TriggerStopper : public SceneComponent {
public:
    static void Describe(Type<SFX_TriggerStopper>& type);

    ResumableRoutine FadeOut();
    /// A fade is under way.
    bool IsFading() const { return _fadeOut.IsRunning(); }

    std::vector<Ref<AudioSource>> sources;
    float _timeToFadeOut = 1;        // seconds
    std::vector<float> startVolume;  // each source's volume when the fade began

private:
    void OnOverlapBegin(Collider2D& other) override;

    RoutineHandle _fadeOut;
};
