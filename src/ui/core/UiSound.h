#pragma once
// Plays a UI sound by identifier through the effects player; `none` plays nothing and finds no player.
#include "core/audio/SFXenums.h"

void PlayUiSound(SFXenums sound);
