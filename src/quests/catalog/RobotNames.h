#pragma once
// The quest-giving robots. A value's name is part of its catalogue's save key, so never rename one.
#include "platform/Enum.h"

ENUM(RobotNames, Ben, Martha, Narcis, Lenni, Steffy, Edward, Destiny, Puk, Forgat, Ty, Numbered, Bzzzt,
     Royalty, Justi, Model0, Mine, NotANumber, Gangster, Eater, Evil, NoVision, Bargain, Love,
     InfiniteInformation, Anne)
