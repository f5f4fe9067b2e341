#include "ui/RegisterUiLevel.h"

#include "platform/SceneComponent.h"
#include "ui/end/UI_EndContentElement.h"
#include "ui/end/UI_EndScreen.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/UI_CurrencyIngame.h"
#include "ui/level/UI_Danger.h"
#include "ui/level/UI_EnergyMeter.h"
#include "ui/level/UI_InGame.h"
#include "ui/level/UI_QuestInformation.h"
#include "ui/level/UI_QuestInformationBar.h"
#include "ui/photo/PhotoModeManager.h"

void RegisterUiLevel() {
    RegisterComponent<UI_InGame>("UI_InGame");
    RegisterComponent<UI_EnergyMeter>("UI_EnergyMeter");
    RegisterComponent<UI_Danger>("UI_Danger");
    RegisterComponent<UI_CurrencyIngame>("UI_CurrencyIngame");
    RegisterComponent<UI_QuestInformationBar>("UI_QuestInformationBar");
    RegisterComponent<UI_QuestInformation>("UI_QuestInformation");
    RegisterComponent<UI_EndContentElement>("UI_EndContentElement");
    RegisterComponent<UI_EndScreen>("UI_EndScreen");
    RegisterComponent<UI_EndgameCancelation>("UI_EndgameCancelation");
    RegisterComponent<PhotoModeManager>("PhotoModeManager");
}
