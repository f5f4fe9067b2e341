#include "flight/RegisterFlight.h"

#include "flight/hazards/Thunderstorm.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/DustEffect.h"
#include "flight/pip/DynamicAnimation.h"
#include "flight/pip/EnvironmentRaycaster.h"
#include "flight/pip/FlightAnimations.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/FlightSettings.h"
#include "flight/pip/ISpecial.h"
#include "flight/pip/MenuCharacterStarter.h"
#include "flight/pip/PipInput.h"
#include "flight/pip/characterFX.h"
#include "flight/run/Balloon.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/RespawnPoint.h"
#include "flight/run/SpawnPoint.h"

void RegisterFlight() {
    RegisterDataAsset<FlightSettings>("FlightSettings");
    RegisterDataAsset<FlightSettings_Catalog>("FlightSettings_Catalog");
    RegisterComponent<ISpecial>("ISpecial");
    RegisterComponent<PipInput>("PipInput");
    RegisterComponent<EnvironmentRaycaster>("EnvironmentRaycaster");
    RegisterComponent<CharacterForce_absolute2Finger>("CharacterForce_absolute2Finger");
    RegisterComponent<FlightAnimations>("FlightAnimations");
    RegisterComponent<DynamicAnimation>("DynamicAnimation");
    RegisterComponent<characterFX>("characterFX");
    RegisterComponent<DustEffect>("DustEffect");
    RegisterComponent<FlightControlled>("FlightControlled");
    RegisterComponent<CharacterConstructor>("CharacterConstructor");
    RegisterComponent<MenuCharacterStarter>("MenuCharacterStarter");
    RegisterComponent<FlightCharges>("FlightCharges");
    RegisterComponent<FlightPlayback>("FlightPlayback");
    RegisterComponent<Level_Tunnel>("Level_Tunnel");
    RegisterComponent<SpawnPoint>("SpawnPoint");
    RegisterComponent<Balloon>("Balloon");
    RegisterComponent<RespawnPoint>("RespawnPoint");
    RegisterComponent<Thunderstorm>("Thunderstorm");
}
