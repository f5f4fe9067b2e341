#include "app/GameTypes.h"

void RegisterGameTypes() {}
