/*
 * Ties the C++ types of the build towns to the names they are registered under, with one call per
 * type. Three kinds are kept apart: records, data assets and components, each with its own
 * Register template. The calls run in groups that roughly follow the folders of the includes:
 * parts, then rig and drag, line-up, select and grid. The function keeps no state of its own and
 * returns nothing.
 */
#include "hub/towns/RegisterBuildTown.h"

#include "hub/towns/drag/VisualJazz.h"
#include "hub/towns/grid/BuildGrid.h"
#include "hub/towns/grid/DB_CityItems.h"
#include "hub/towns/grid/Grid.h"
#include "hub/towns/grid/GridDragObject.h"
#include "hub/towns/grid/GridInteraction.h"
#include "hub/towns/grid/GridItem.h"
#include "hub/towns/grid/GridObject.h"
#include "hub/towns/grid/GridObjectButton.h"
#include "hub/towns/lineup/CharacterInfoPanel.h"
#include "hub/towns/lineup/CharacterManagerTown.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "hub/towns/lineup/TownWallet.h"
#include "hub/towns/lineup/UIManager.h"
#include "hub/towns/lineup/UnlockPanel.h"
#include "hub/towns/parts/RobotParts.h"
#include "hub/towns/rig/ApplySkin.h"
#include "hub/towns/rig/CharacterAnimation.h"
#include "hub/towns/rig/FaceColor.h"
#include "hub/towns/rig/RigDemoController.h"
#include "hub/towns/rig/RigMaterialHUEswitcher.h"
#include "hub/towns/rig/RigSkinAdjuster.h"
#include "hub/towns/select/UI_CharacterInfo.h"
#include "hub/towns/select/UI_CharacterSelect.h"
#include "hub/towns/select/UI_CharacterSkinButton.h"
#include "hub/towns/select/UI_PipSelectButton.h"
#include "platform/Resources.h"

// A type is covered only once it has a line here; being in the towns folders is not enough, as
// Brain shows, which is not in this list.
void RegisterBuildTown() {
    // The string is written apart from the template argument, so renaming a class leaves its
    // registered name as it was. Here each string equals the name of its type.
    RegisterRecord<RobotPart>("RobotPart");
    RegisterRecord<RobotSet>("RobotSet");
    RegisterDataAsset<RobotParts>("RobotParts");
    RegisterComponent<RobotHead>("RobotHead");

    RegisterComponent<CharacterAnimation>("CharacterAnimation");
    RegisterComponent<RigDemoController>("RigDemoController");
    RegisterComponent<RigMaterialHUEswitcher>("RigMaterialHUEswitcher");
    RegisterComponent<RigSkinAdjuster>("RigSkinAdjuster");
    RegisterComponent<ApplySkin>("ApplySkin");
    RegisterComponent<FaceColor>("FaceColor");
    RegisterComponent<VisualJazz>("VisualJazz");

    RegisterComponent<CharacterManagerTown>("CharacterManagerTown");
    RegisterComponent<CharacterTown>("CharacterTown");
    RegisterComponent<UnlockPanel>("UnlockPanel");
    RegisterComponent<CharacterInfoPanel>("CharacterInfoPanel");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<TownWalletDisplay>("TownWalletDisplay");

    RegisterComponent<UI_PipSelectButton>("UI_PipSelectButton");
    RegisterComponent<UI_CharacterSelect>("UI_CharacterSelect");
    RegisterComponent<UI_CharacterSkinButton>("UI_CharacterSkinButton");
    RegisterComponent<UI_CharacterInfo>("UI_CharacterInfo");

    // Grid goes in as a record, while BuildGrid, GridObject and GridItem are components, so the
    // alike names take different calls.
    RegisterRecord<GridItemData>("GridItemData");
    RegisterRecord<BuildDetails>("BuildDetails");
    RegisterRecord<Grid>("Grid");
    RegisterDataAsset<DB_CityItems>("DB_CityItems");
    RegisterComponent<BuildGrid>("BuildGrid");
    RegisterComponent<GridObject>("GridObject");
    RegisterComponent<GridItem>("GridItem");
    RegisterComponent<GridInteraction>("GridInteraction");
    RegisterComponent<GridObjectButton>("GridObjectButton");
    RegisterComponent<GridDragObject>("GridDragObject");
    RegisterComponent<Draggable_WorldItem>("Draggable_WorldItem");
}
