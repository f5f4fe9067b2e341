#pragma once
// The shots of the main scene's camera director, one per virtual camera. Stored as numbers by the
// timelines and scenes that name them, so the order is fixed.
#include "platform/Enum.h"

ENUM(camState, startCam, gameCamNoFollow, gameCam, menuGameCam, menuGameCam_free, robotCam, custom)
