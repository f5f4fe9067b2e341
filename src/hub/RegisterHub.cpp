#include "hub/RegisterHub.h"

#include "hub/gifts/GiftBox.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/RewardSet.h"
#include "hub/gifts/StatusList.h"
#include "hub/parts/CharacterBio.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "hub/parts/SkinOption.h"
#include "hub/parts/SkinSet.h"
#include "hub/progress/FinalGate.h"
#include "hub/progress/UnlockedSprites.h"
#include "hub/wallet/Currency.h"
#include "platform/Resources.h"

void RegisterHub() {
    RegisterRecord<Lumo::skins::Part>("Part");
    RegisterRecord<Lumo::skins::Set>("Set");
    RegisterRecord<RewardSet>("RewardSet");
    RegisterRecord<SkinOption>("SkinOption");
    RegisterDataAsset<PipParts>("PipParts");
    RegisterDataAsset<StatusList>("StatusList");

    RegisterComponent<Currency>("Currency");
    RegisterComponent<GiftManager>("GiftManager");
    RegisterComponent<GiftBox>("GiftBox");
    RegisterComponent<UnlockedSprites>("UnlockedSprites");
    RegisterComponent<FinalGate>("FinalGate");
    RegisterComponent<SkinCombiner>("SkinCombiner");
    RegisterComponent<CharacterBio>("CharacterBio");
}
