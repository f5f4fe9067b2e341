#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"
#include "hub/RegisterHub.h"
#include "scripting/RegisterScripting.h"
#include "ui/RegisterUi.h"

void RegisterGameTypes() {
    RegisterCore();
    RegisterAudio();
    RegisterFlight();
    RegisterHub();
    RegisterScripting();
    RegisterUi();
}
