/*
 * Registers the moves, pads, controls and sequence triggers, all as components, so unlike
 * RegisterFlight it needs neither the asset nor the record call. Each string repeats the class
 * name given as the template argument.
 */
#include "flight/RegisterMachinery.h"

#include "flight/moves/MagnetUpgrade.h"
#include "flight/moves/PowerupMagnet.h"
#include "flight/moves/Special_Magnet.h"
#include "flight/moves/Special_SpeedBoost.h"
#include "flight/pads/EnergyTrigger.h"
#include "flight/pads/SpeedBoost.h"
#include "flight/pads/Trigger_Bounce.h"
#include "flight/pip/CharacterControl.h"
#include "flight/pip/JetpackControl.h"
#include "flight/pip/TrajectoryPlotter.h"
#include "flight/sequences/GateTrigger.h"
#include "flight/sequences/Level1EndSequence.h"
#include "flight/sequences/Level2_EndSequence.h"
#include "flight/sequences/LevelEnd_Dialog.h"
#include "flight/sequences/RocketLaunchTrigger.h"
#include "flight/sequences/SecretTrigger.h"
#include "flight/sequences/TunnelBreak.h"

void RegisterMachinery() {
    RegisterComponent<TrajectoryPlotter>("TrajectoryPlotter");
    RegisterComponent<CharacterControl>("CharacterControl");
    // CharacterControl_Gamepad has no header of its own name in the list above; its declaration
    // comes in with another include. S03_CustomEnding and sc_ResetTimer arrive the same way.
    RegisterComponent<CharacterControl_Gamepad>("CharacterControl_Gamepad");
    RegisterComponent<JetpackControl>("JetpackControl");
    RegisterComponent<Special_SpeedBoost>("Special_SpeedBoost");
    RegisterComponent<Special_Magnet>("Special_Magnet");
    RegisterComponent<PowerupMagnet>("PowerupMagnet");
    RegisterComponent<MagnetUpgrade>("MagnetUpgrade");
    // SpeedBoost, from the pads headers, and Special_SpeedBoost, from the moves headers, are
    // different types. Their names must stay distinct, prefix included, for the two to be told
    // apart.
    RegisterComponent<SpeedBoost>("SpeedBoost");
    RegisterComponent<Trigger_Bounce>("Trigger_Bounce");
    RegisterComponent<EnergyTrigger>("EnergyTrigger");
    RegisterComponent<TunnelBreak>("TunnelBreak");
    RegisterComponent<Level1EndSequence>("Level1EndSequence");
    RegisterComponent<Level2_EndSequence>("Level2_EndSequence");
    RegisterComponent<LevelEnd_Dialog>("LevelEnd_Dialog");
    RegisterComponent<S03_CustomEnding>("S03_CustomEnding");
    RegisterComponent<RocketLaunchTrigger>("RocketLaunchTrigger");
    RegisterComponent<GateTrigger>("GateTrigger");
    RegisterComponent<SecretTrigger>("SecretTrigger");
    RegisterComponent<sc_ResetTimer>("sc_ResetTimer");
}
