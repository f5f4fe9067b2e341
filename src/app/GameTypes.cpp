#include "app/GameTypes.h"

#include "flight/RegisterFlight.h"

void RegisterGameTypes() { RegisterFlight(); }
