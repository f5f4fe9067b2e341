#pragma once
// The hub screen to open when a run hands back to the hub. LevelSelect opens the level map; every
// other value opens the pip line-up.
#include "platform/Enum.h"

ENUM(UI_MenuStates, Start, MainMenu, LevelSelect, CharacterSelect, Shop, Workshop, Settings, Play, Hidden)
