/*
 * Pairs each flight type with a text name through three kinds of call: RegisterComponent for
 * behaviour, RegisterDataAsset for the settings and character info types with their catalogs, and
 * RegisterRecord for CharacterSkin. The type is a template argument and the name a separate
 * string, so the compiler does not check that they agree. Here each string repeats its class name
 * exactly, odd spelling and lower case included.
 */
#include "flight/RegisterFlight.h"

#include "flight/fx/FX_Manager.h"
#include "flight/fx/FX_UI_Manager.h"
#include "flight/hazards/Thunderstorm.h"
#include "flight/pickups/Collectable.h"
#include "flight/pickups/CollectableNote.h"
#include "flight/pickups/CollectableObject.h"
#include "flight/pickups/CollectableRange.h"
#include "flight/pickups/Currency_InLevel.h"
#include "flight/pickups/Destructable.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pickups/PickupManager.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/DustEffect.h"
#include "flight/pip/DynamicAnimation.h"
#include "flight/pip/EnvironmentAwerness.h"
#include "flight/pip/EnvironmentRaycaster.h"
#include "flight/pip/FlightAnimations.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/FlightSettings.h"
#include "flight/pip/ISpecial.h"
#include "flight/pip/MenuCharacterStarter.h"
#include "flight/pip/MovingPupil.h"
#include "flight/pip/PipInput.h"
#include "flight/pip/characterFX.h"
#include "flight/run/Balloon.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/RespawnPoint.h"
#include "flight/run/SpawnPoint.h"
#include "flight/tape/StickyTape.h"

// A new flight type needs its header included above and one line here, using the call that fits
// its kind. The list has no conditions, so one call of this function registers all of it.
void RegisterFlight() {
    RegisterDataAsset<FlightSettings>("FlightSettings");
    // The catalog is registered as an asset type of its own, next to the settings type;
    // registering one does not cover the other. CharacterInfo and CharacterInfoCatalog below
    // follow the same pattern.
    RegisterDataAsset<FlightSettings_Catalog>("FlightSettings_Catalog");
    RegisterComponent<ISpecial>("ISpecial");
    RegisterComponent<PipInput>("PipInput");
    RegisterComponent<EnvironmentRaycaster>("EnvironmentRaycaster");
    RegisterComponent<CharacterForce_absolute2Finger>("CharacterForce_absolute2Finger");
    RegisterComponent<FlightAnimations>("FlightAnimations");
    RegisterComponent<DynamicAnimation>("DynamicAnimation");
    RegisterComponent<characterFX>("characterFX");
    RegisterComponent<DustEffect>("DustEffect");
    RegisterComponent<MovingPupil>("MovingPupil");
    // The string keeps the spelling of the class. Correcting the class name alone would leave the
    // registered name as it is, and the two would then differ.
    RegisterComponent<EnvironmentAwerness>("EnvironmentAwerness");
    // CircleAwareness has no include under its own name, so its declaration arrives through one of
    // the headers above. The same holds for CharacterSkin, FlightCharges and FlightPlayback;
    // removing an include that looks unrelated can break these lines.
    RegisterComponent<CircleAwareness>("CircleAwareness");
    RegisterComponent<FlightControlled>("FlightControlled");
    RegisterComponent<StickyTape>("StickyTape");
    // The one type here registered as a record, neither a component nor a data asset.
    RegisterRecord<CharacterSkin>("CharacterSkin");
    RegisterDataAsset<CharacterInfo>("CharacterInfo");
    RegisterDataAsset<CharacterInfoCatalog>("CharacterInfoCatalog");
    RegisterComponent<CharacterSkinLoader>("CharacterSkinLoader");
    RegisterComponent<CharacterConstructor>("CharacterConstructor");
    RegisterComponent<MenuCharacterStarter>("MenuCharacterStarter");
    RegisterComponent<FlightCharges>("FlightCharges");
    RegisterComponent<FlightPlayback>("FlightPlayback");
    RegisterComponent<FX_Manager>("FX_Manager");
    RegisterComponent<FX_UI_Manager>("FX_UI_Manager");
    // Collectable and its similarly named neighbours are separate types, and each has its own
    // line.
    RegisterComponent<Collectable>("Collectable");
    RegisterComponent<CollectableNote>("CollectableNote");
    RegisterComponent<CollectableObject>("CollectableObject");
    RegisterComponent<CollectableRange>("CollectableRange");
    RegisterComponent<PickupManager>("PickupManager");
    RegisterComponent<PickupBackpack>("PickupBackpack");
    RegisterComponent<Currency_InLevel>("Currency_InLevel");
    RegisterComponent<Destructable>("Destructable");
    RegisterComponent<Level_Tunnel>("Level_Tunnel");
    RegisterComponent<SpawnPoint>("SpawnPoint");
    RegisterComponent<Balloon>("Balloon");
    RegisterComponent<RespawnPoint>("RespawnPoint");
    RegisterComponent<Thunderstorm>("Thunderstorm");
}
