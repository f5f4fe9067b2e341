#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"
#include "flight/RegisterMachinery.h"
#include "flight/camera/RegisterCamera.h"
#include "hub/RegisterHub.h"
#include "quests/RegisterQuests.h"
#include "scripting/RegisterScripting.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiCards.h"
#include "ui/RegisterUiLevel.h"

void RegisterGameTypes() {
    RegisterCore();
    RegisterAudio();
    RegisterFlight();
    RegisterMachinery();
    RegisterCamera();
    RegisterQuests();
    RegisterHub();
    RegisterScripting();
    RegisterUi();
    RegisterUiLevel();
    RegisterUiCards();
}
