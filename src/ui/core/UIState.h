#pragma once
// The screen the UI stands in; each one decides which panels are shown. The numbers are stored by
// nothing, yet kept stable because content and the driver name them.
#include "platform/Enum.h"

ENUM(UIState, Load = 0, CharacterSelect = 1, Shop = 2, Clothing = 3, Currency = 4, LevelSelect = 5,
     LevelHighlight = 6, PlayPreGame = 7, PlayPickup = 8, PlayBalloon = 9, PlayTutorial = 10, PhotoMode = 11,
     PhotoAlbumMode = 12, Settings = 13, Pause = 14, LevelEnd_Finish = 15, LevelEnd_EndScreen = 16,
     LevelEnd_Fail = 17, None = 18)
