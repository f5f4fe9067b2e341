/*
 * Keeps AudioSystem's list of listeners in step with this component, which leaves it when disabled
 * and again when destroyed.
 */
#include "platform/AudioListener.h"

#include "platform/audio/AudioSystem.h"

void AudioListener::OnEnabled() {
    if (AudioSystem* system = AudioSystem::Find()) system->ListenerOn(this);
}

void AudioListener::OnDisabled() {
    if (AudioSystem* system = AudioSystem::Find()) system->ListenerOff(this);
}

AudioListener::~AudioListener() {
    if (AudioSystem* system = AudioSystem::Find()) system->ListenerOff(this);
}
