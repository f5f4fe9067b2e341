/*
 * Passes a UI sound on to the effects player when one exists.
 */
#include "ui/core/UiSound.h"

#include "core/audio/SFXAudioManager.h"

void PlayUiSound(SFXenums sound) {
    if (sound == SFXenums::none) return;
    if (SFXAudioManager* player = SFXAudioManager::Instance()) player->Play_SFX(sound, -1);
}
