/*
 * Registers the types used while a level is played and when it ends: the HUD, quest information,
 * end screens and photo mode. Three kinds of registration are used: RegisterComponent for the
 * scene components, RegisterDataAsset for ObjectProperty and RegisterRecord for PropertyCount.
 * Each passes the class as template argument and its name as a string.
 */
#include "ui/RegisterUiLevel.h"

#include "platform/SceneComponent.h"
#include "ui/end/UI_EndContentElement.h"
#include "ui/end/UI_EndScreen.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/QuestTally.h"
#include "ui/level/UI_CurrencyIngame.h"
#include "ui/level/UI_Danger.h"
#include "ui/level/UI_EnergyMeter.h"
#include "ui/level/UI_InGame.h"
#include "ui/level/UI_QuestInformation.h"
#include "ui/level/UI_QuestInformationBar.h"
#include "ui/photo/AlbumButtonCounter.h"
#include "ui/photo/EnableOnPhoto.h"
#include "ui/photo/FindPhotoObject.h"
#include "ui/photo/ObjectProperties.h"
#include "ui/photo/ObjectProperty.h"
#include "ui/photo/PhotoButton.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/photo/PhotoObject.h"
#include "ui/photo/PhotoObjectActivation.h"
#include "ui/photo/PhotoPickItem.h"

void RegisterUiLevel() {
    RegisterComponent<UI_InGame>("UI_InGame");
    RegisterComponent<UI_EnergyMeter>("UI_EnergyMeter");
    RegisterComponent<UI_Danger>("UI_Danger");
    RegisterComponent<UI_CurrencyIngame>("UI_CurrencyIngame");
    RegisterComponent<QuestTally>("QuestTally");
    RegisterComponent<UI_QuestInformationBar>("UI_QuestInformationBar");
    RegisterComponent<UI_QuestInformation>("UI_QuestInformation");
    RegisterComponent<UI_EndContentElement>("UI_EndContentElement");
    RegisterComponent<UI_EndScreen>("UI_EndScreen");
    RegisterComponent<UI_EndgameCancelation>("UI_EndgameCancelation");
    RegisterComponent<PhotoModeManager>("PhotoModeManager");
    RegisterComponent<PhotoPickItem>("PhotoPickItem");
    RegisterComponent<AlbumButtonCounter>("AlbumButtonCounter");
    RegisterComponent<PhotoButton>("PhotoButton");
    RegisterComponent<PhotoObject>("PhotoObject");
    RegisterComponent<ObjectProperties>("ObjectProperties");
    RegisterComponent<EnableOnPhoto>("EnableOnPhoto");
    RegisterComponent<FindPhotoObject>("FindPhotoObject");
    RegisterComponent<PhotoObjectActivation>("PhotoObjectActivation");
    // Not a scene component, so it goes through the data asset call; a new type has to be given
    // the call that fits its kind.
    RegisterDataAsset<ObjectProperty>("ObjectProperty");
    // PropertyCount has no include under its own name; its declaration comes in with one of the
    // headers above.
    RegisterRecord<PropertyCount>("PropertyCount");
}
