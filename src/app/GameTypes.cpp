#include "app/GameTypes.h"

#include "core/RegisterCore.h"

void RegisterGameTypes() { RegisterCore(); }
