#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"
#include "scripting/RegisterScripting.h"
#include "ui/RegisterUi.h"

void RegisterGameTypes() {
    RegisterCore();
    RegisterAudio();
    RegisterFlight();
    RegisterScripting();
    RegisterUi();
}
