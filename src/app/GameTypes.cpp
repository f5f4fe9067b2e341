#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "flight/RegisterFlight.h"

void RegisterGameTypes() {
    RegisterCore();
    RegisterFlight();
}
