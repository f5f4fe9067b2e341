#include "flight/hazards/RegisterHazards.h"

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
#include "flight/hazards/Chaser.h"
#include "flight/hazards/CollisionTrigger.h"
#include "flight/hazards/DeactivateSelf.h"
#include "flight/hazards/EnvironmentToxicManager.h"
#include "flight/hazards/FallingBGObjectsTrigger.h"
#include "flight/hazards/FallingObjectsTrigger.h"
#include "flight/hazards/FallingRock.h"
#include "flight/hazards/GP_GroundBubble.h"
#include "flight/hazards/GP_ToxicBubble.h"
#include "flight/hazards/HazardBehavior.h"
#include "flight/hazards/Obstacle_Breakable.h"
#include "flight/hazards/PlayerKnockOut.h"
#include "flight/hazards/Spawn_Hazard.h"
#include "flight/hazards/StormTrigger.h"
#include "flight/hazards/TimeWarp.h"
#include "flight/hazards/ToxicBubble.h"
#include "flight/mesh/CombineChildren.h"
#include "flight/mesh/MeshCombiner.h"
#include "flight/mesh/MeshMerger.h"
#include "flight/sky/AmbientIntensity.h"
#include "flight/sky/CameraTrigger_AmbientSwitch.h"
#include "flight/sky/SetSkyColors.h"
#include "flight/sky/SkyBoxColor.h"

void RegisterHazards() {
    RegisterComponent<GP_ToxicBubble>("GP_ToxicBubble");
    RegisterComponent<CollisionTrigger>("CollisionTrigger");
    RegisterComponent<GP_GroundBubble>("GP_GroundBubble");
    RegisterComponent<ToxicBubble>("ToxicBubble");
    RegisterComponent<EnvironmentToxicManager>("EnvironmentToxicManager");
    RegisterComponent<TimeWarp>("TimeWarp");
    RegisterComponent<Chaser>("Chaser");
    RegisterComponent<Obstacle_Breakable>("Obstacle_Breakable");
    RegisterComponent<PlayerKnockOut>("PlayerKnockOut");
    RegisterComponent<DeactivateSelf>("DeactivateSelf");
    RegisterComponent<Spawn_Hazard>("Spawn_Hazard");
    RegisterComponent<HazardBehavior>("HazardBehavior");
    RegisterComponent<StormTrigger>("StormTrigger");
    RegisterComponent<FallingBGObjectsTrigger>("FallingBGObjectsTrigger");
    RegisterComponent<FallingObjectsTrigger>("FallingObjectsTrigger");
    RegisterComponent<FallingRock>("FallingRock");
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
    RegisterRecord<ScriptableRenList::RendererList>("RendererList");
    RegisterDataAsset<ScriptableRenList>("ScriptableRenList");
}
