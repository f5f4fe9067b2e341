/*
 * Pairs each hub type with a text name, in one function that is a flat run of calls. Three kinds
 * of call are used: records, data assets such as DayNightColorPreset, and scene components such as
 * ColorTrigger. The gift content check is added before any of them. A new hub type needs its
 * header included above and a call of the matching kind below.
 */
#include "hub/RegisterHub.h"

#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/ColorTriggerAdjuster.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "hub/daynight/DayNight_Listener.h"
#include "hub/daynight/SkyColor.h"
#include "hub/gifts/GiftBox.h"
#include "hub/gifts/GiftContentCheck.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/RewardSet.h"
#include "hub/gifts/StatusList.h"
#include "hub/lineup/PipUnlockSequence.h"
#include "hub/lineup/UI_CharacterButton.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/CharacterBio.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "hub/parts/SkinOption.h"
#include "hub/parts/SkinSet.h"
#include "hub/progress/FinalGate.h"
#include "hub/progress/UnlockedSprites.h"
#include "hub/signposts/LevelSignpost.h"
#include "hub/towns/brain/Brain.h"
#include "hub/towns/bubble/CharacterMenu.h"
#include "hub/towns/bubble/IconManager.h"
#include "hub/towns/bubble/PipButton.h"
#include "hub/towns/hex/CameraTargetReceiver.h"
#include "hub/towns/hex/Character.h"
#include "hub/towns/hex/CharacterUnlocker.h"
#include "hub/towns/hex/HexGridInteraction.h"
#include "hub/towns/hex/TownGameManager.h"
#include "hub/towns/hex/TownPipLife.h"
#include "hub/towns/hex/TownStart.h"
#include "hub/towns/movement/CharacterMovement.h"
#include "hub/towns/movement/Occupants.h"
#include "hub/towns/movement/Surroundings.h"
#include "hub/towns/records/PipSpawner.h"
#include "hub/towns/records/S_Hex.h"
#include "hub/towns/records/TimeOfDay.h"
#include "hub/towns/reward/CharacterReward.h"
#include "hub/wallet/Currency.h"
#include "hub/weather/WeatherData.h"
#include "hub/weather/WindSway.h"
#include "platform/Resources.h"

void RegisterHub() {
    AddGiftContentCheck();
    // The text name leaves out the namespace: Lumo::skins::Part is plain "Part" and
    // Lumo::skins::Set is plain "Set". Another type of the same short name would need a different
    // text, or the two could not be told apart by name.
    RegisterRecord<Lumo::skins::Part>("Part");
    RegisterRecord<Lumo::skins::Set>("Set");
    RegisterRecord<RewardSet>("RewardSet");
    RegisterRecord<SkinOption>("SkinOption");
    RegisterDataAsset<PipParts>("PipParts");
    RegisterDataAsset<StatusList>("StatusList");
    // Registered as an asset because it derives from DataAsset and sits on no scene object.
    // DayNightCycle, ColorTrigger and ColorTriggerAdjuster hold pointers to presets, so several
    // zones can share one.
    RegisterDataAsset<DayNightColorPreset>("DayNightColorPreset");

    RegisterComponent<Currency>("Currency");
    RegisterComponent<GiftManager>("GiftManager");
    RegisterComponent<GiftBox>("GiftBox");
    RegisterComponent<UnlockedSprites>("UnlockedSprites");
    RegisterComponent<FinalGate>("FinalGate");
    RegisterComponent<UI_CharacterSelectManager>("UI_CharacterSelectManager");
    RegisterComponent<UI_CharacterButton>("UI_CharacterButton");
    // The two unlock sequences are separate component types with a name each, though no included
    // header is called after either of them.
    RegisterComponent<KanoniUnlockSequence>("KanoniUnlockSequence");
    RegisterComponent<KyaUnlockSequence>("KyaUnlockSequence");
    // The cycle, its zones and the adjuster work together at run time: a ColorTrigger registers
    // itself with the DayNightCycle, and a ColorTriggerAdjuster changes the zone's preset and has
    // the cycle choose again. A scene that uses the adjuster needs all three types.
    RegisterComponent<DayNightCycle>("DayNightCycle");
    RegisterComponent<ColorTrigger>("ColorTrigger");
    RegisterComponent<ColorTriggerAdjuster>("ColorTriggerAdjuster");
    RegisterComponent<DayNight_Listener>("DayNight_Listener");
    RegisterComponent<SkyColor>("SkyColor");
    RegisterComponent<WeatherData>("WeatherData");
    RegisterComponent<WindSway>("WindSway");
    RegisterComponent<SkinCombiner>("SkinCombiner");
    RegisterComponent<CharacterBio>("CharacterBio");
    RegisterComponent<LevelSignpost>("LevelSignpost");

    // the hex town and its pips
    RegisterRecord<S_Hex>("S_Hex");
    RegisterComponent<TimeOfDay>("TimeOfDay");
    RegisterComponent<PipSpawner>("PipSpawner");
    RegisterComponent<Character>("Character");
    RegisterComponent<TownGameManager>("TownGameManager");
    RegisterComponent<CharacterUnlocker>("CharacterUnlocker");
    RegisterComponent<HexGridInteraction>("HexGridInteraction");
    RegisterComponent<CameraTargetReceiver>("CameraTargetReceiver");
    RegisterComponent<CharacterReward>("CharacterReward");
    RegisterComponent<IconManager>("IconManager");
    RegisterComponent<CharacterMenu>("CharacterMenu");
    RegisterComponent<PipButton>("PipButton");
    RegisterComponent<Brain>("Brain");
    RegisterComponent<CharacterMovement>("CharacterMovement");
    RegisterComponent<Surroundings>("Surroundings");
    RegisterComponent<Occupants>("Occupants");
    RegisterComponent<TownPipLife>("TownPipLife");
    RegisterComponent<TownStart>("TownStart");
}
