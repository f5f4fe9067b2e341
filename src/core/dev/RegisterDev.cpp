/*
 * Ties each development type to a text name, in one call made before anything looks these types up
 * by name. Scene components, plain records and data assets each go through their own registration
 * function.
 */
#include "core/dev/RegisterDev.h"

#include "core/dev/DEBUGCampos.h"
#include "core/dev/DestroySelf.h"
#include "core/dev/DevHolders.h"
#include "core/dev/DevSceneList.h"
#include "core/dev/DevSceneMenu.h"
#include "core/dev/DevSceneReturn.h"
#include "core/dev/DevScreenTrials.h"
#include "core/dev/DisableOnBuild.h"
#include "core/dev/DisableRenderer.h"
#include "core/dev/FPS_Custom.h"
#include "core/dev/GCManager.h"
#include "core/dev/ProceduralInsert.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

void RegisterDev() {
    RegisterComponent<FPS_Custom>("FPS_Custom");
    RegisterComponent<GCManager>("GCManager");
    RegisterComponent<DEBUGCampos>("DEBUGCampos");
    RegisterComponent<DestroySelf>("DestroySelf");
    RegisterComponent<DisableOnBuild>("DisableOnBuild");
    RegisterComponent<DisableRenderer>("DisableRenderer");
    // The text is given apart from the type, so renaming a class leaves its registered name as it
    // was; the two have to be changed together if they are to stay alike.
    RegisterComponent<NewTestScript>("NewTestScript");
    RegisterComponent<Notification_Control>("Notification_Control");
    RegisterComponent<EditInIsolation>("EditInIsolation");
    RegisterComponent<ProceduralInsert>("ProceduralInsert");

    // DevSceneEntry goes in as a record and DevSceneList as a data asset, as neither is registered
    // as a component that sits on a scene object.
    RegisterRecord<DevSceneEntry>("DevSceneEntry");
    RegisterDataAsset<DevSceneList>("DevSceneList");
    RegisterComponent<DevSceneMenu>("DevSceneMenu");
    RegisterComponent<DevSceneReturn>("DevSceneReturn");
    RegisterComponent<DevScreenTrials>("DevScreenTrials");
}
