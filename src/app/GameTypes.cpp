#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"

void RegisterGameTypes() {
    RegisterCore();
    RegisterAudio();
    RegisterFlight();
}
