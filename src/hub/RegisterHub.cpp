#include "hub/RegisterHub.h"

#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/ColorTriggerAdjuster.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "hub/daynight/DayNight_Listener.h"
#include "hub/daynight/SkyColor.h"
#include "hub/gifts/GiftBox.h"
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
#include "hub/wallet/Currency.h"
#include "hub/weather/WeatherData.h"
#include "hub/weather/WindSway.h"
#include "platform/Resources.h"

void RegisterHub() {
    RegisterRecord<Lumo::skins::Part>("Part");
    RegisterRecord<Lumo::skins::Set>("Set");
    RegisterRecord<RewardSet>("RewardSet");
    RegisterRecord<SkinOption>("SkinOption");
    RegisterDataAsset<PipParts>("PipParts");
    RegisterDataAsset<StatusList>("StatusList");
    RegisterDataAsset<DayNightColorPreset>("DayNightColorPreset");

    RegisterComponent<Currency>("Currency");
    RegisterComponent<GiftManager>("GiftManager");
    RegisterComponent<GiftBox>("GiftBox");
    RegisterComponent<UnlockedSprites>("UnlockedSprites");
    RegisterComponent<FinalGate>("FinalGate");
    RegisterComponent<UI_CharacterSelectManager>("UI_CharacterSelectManager");
    RegisterComponent<UI_CharacterButton>("UI_CharacterButton");
    RegisterComponent<KanoniUnlockSequence>("KanoniUnlockSequence");
    RegisterComponent<KyaUnlockSequence>("KyaUnlockSequence");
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
}
