/*
 * Gives the scenery types their registered names in three forms: plain records through
 * RegisterRecord, scene components through RegisterComponent, and one data asset through
 * RegisterDataAsset. The sky types come first, then the mesh types, then the decoration. Records
 * sit beside the types they accompany, such as QuadMovement before MovingQuad.
 */
#include "flight/RegisterScenery.h"

#include "flight/decor/AutoSorter.h"
#include "flight/decor/DynamicRenderTexture.h"
#include "flight/decor/DynamicScale.h"
#include "flight/decor/Dynamic_Deformer.h"
#include "flight/decor/FadeSprite.h"
#include "flight/decor/LevelMarkers.h"
#include "flight/decor/LightController.h"
#include "flight/decor/MovingQuad.h"
#include "flight/decor/OnVisible.h"
#include "flight/decor/RotateBackground.h"
#include "flight/decor/RotateFan.h"
#include "flight/decor/ScriptableRenList.h"
#include "flight/decor/SpriteSeperator.h"
#include "flight/mesh/CombineChildren.h"
#include "flight/mesh/MeshCombiner.h"
#include "flight/mesh/MeshMerger.h"
#include "flight/sky/AmbientIntensity.h"
#include "flight/sky/CameraTrigger_AmbientSwitch.h"
#include "flight/sky/SetSkyColors.h"
#include "flight/sky/SkyBoxColor.h"

void RegisterScenery() {
    RegisterRecord<SkyColorLevel>("SkyColorLevel");
    RegisterRecord<SkyColorSettings>("SkyColorSettings");
    RegisterComponent<CameraTrigger_AmbientSwitch>("CameraTrigger_AmbientSwitch");
    RegisterComponent<SkyBoxColor>("SkyBoxColor");
    RegisterComponent<SetSkyColors>("SetSkyColors");
    RegisterComponent<AmbientIntensity>("AmbientIntensity");
    RegisterComponent<CombineChildren>("CombineChildren");
    RegisterComponent<MeshCombiner>("MeshCombiner");
    RegisterComponent<MeshMerger>("MeshMerger");
    RegisterComponent<RotateFan>("RotateFan");
    RegisterComponent<LightController>("LightController");
    RegisterComponent<FadeSprite>("FadeSprite");
    RegisterComponent<RotateBackground>("RotateBackground");
    RegisterComponent<AutoSorter>("AutoSorter");
    // BillboardSprite, Line and MoveableQuad have no include of their own name above; they arrive
    // through other headers, so dropping an include that looks unrelated can break these lines.
    RegisterComponent<BillboardSprite>("BillboardSprite");
    RegisterComponent<Line>("Line");
    RegisterComponent<MoveableQuad>("MoveableQuad");
    RegisterRecord<QuadMovement>("QuadMovement");
    RegisterComponent<MovingQuad>("MovingQuad");
    RegisterComponent<QuadMesh>("QuadMesh");
    RegisterComponent<DynamicScale>("DynamicScale");
    RegisterComponent<Dynamic_Deformer>("Dynamic_Deformer");
    RegisterComponent<DynamicRenderTexture>("DynamicRenderTexture");
    RegisterComponent<SpriteSeperator>("SpriteSeperator");
    RegisterComponent<OnVisible>("OnVisible");
    // The record is nested in ScriptableRenList but registered under its short name, without the
    // enclosing class.
    RegisterRecord<ScriptableRenList::RendererList>("RendererList");
    RegisterDataAsset<ScriptableRenList>("ScriptableRenList");
}
