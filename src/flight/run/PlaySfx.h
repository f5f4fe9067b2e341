#pragma once
// Plays a sound identifier once through the effects player, with a random clip of its entry; nothing
// when there is no player (a quit under way).
#include "core/audio/SFXAudioManager.h"

inline void PlaySfx(SFXenums sound) {
    if (SFXAudioManager* player = SFXAudioManager::Instance()) player->Play_SFX(sound, -1);
}
