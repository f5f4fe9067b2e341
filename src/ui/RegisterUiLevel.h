#pragma once
// The level's screens: the HUD, the quest banner, the end and crash screens, the end countdown and
// photo mode.
void RegisterUiLevel();
