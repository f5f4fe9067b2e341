/*
 * An overlap with the player starts one FadeOut routine, and the _fadeOut handle makes further
 * overlaps do nothing while it runs, so startVolume is not retaken from half-faded sources.
 */
#include "core/audio/SFX_TriggerStopper.h"

#include <algorithm>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Time.h"

void SFX_TriggerStopper::Describe(Type<SFX_TriggerStopper>& type) {
    type.FIELD(sources).FIELD(_timeToFadeOut).FIELD(startVolume);
}

void SFX_TriggerStopper::OnOverlapBegin(Collider2D& other) {
    if (other.HasTag("Player") && !IsFading()) _fadeOut = StartRoutine(FadeOut());
}

ResumableRoutine SFX_TriggerStopper::FadeOut() {
    float t = 0;
    // An entry whose source is gone counts as silent and is skipped, rather than ending the fade.
    startVolume.clear();
    // A value is pushed even for a missing source, so index i means the same entry in both lists.
    for (const Ref<AudioSource>& s : sources) startVolume.push_back(s ? s->volume : 0.0f);
    // With a fade time of 0 the loop is skipped, which also avoids dividing by zero.
    while (t < _timeToFadeOut) {
        t += Time::deltaTime;
        // The fall is linear: from 0.8 over 1 s, t = 0.25 gives 0.6. The last step usually
        // overshoots, and t = 1.02 would give a negative volume, hence the clamp.
        for (size_t i = 0; i < sources.size(); ++i)
            if (AudioSource* s = sources[i].Get())
                s->volume =
                    std::clamp(startVolume[i] * (_timeToFadeOut - t) / _timeToFadeOut, 0.0f, startVolume[i]);
        co_await NextFrame();
    }
    for (size_t i = 0; i < sources.size(); ++i)
        if (AudioSource* s = sources[i].Get()) {
            // Stopping comes first, or the restored volume would be heard for a moment.
            s->Stop();
            s->volume = startVolume[i];
        }
    _fadeOut = {};
}
