/*
 * Shows a cable in one of two looks and changes it by way of a flag. Init hooks the line to its
 * group manager, then Apply measures the points and shows the startOn look. A toggle in the
 * manager runs Triggered, which reads the group and schedules one of two setters. These only
 * record the new state; the next OnFrame sees shouldSwitchMaterial and calls SetMaterial. OnFrame
 * also moves the texture while isActive holds.
 */
#include "scripting/lines/CustomLineRenderer.h"

#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "platform/LineRenderer.h"
#include "platform/LineShape.h"
#include "platform/Material.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void CustomLineRenderer::Describe(Type<CustomLineRenderer>& type) {
    type.FIELD(startOn).FIELD(line).FIELD(scrollSpeed).FIELD(lineLength).FIELD(gameplayData);
    type.FIELD(activeMaterial).FIELD(shouldSwitchMaterial).FIELD(_lineList).FIELD(_lineColor).FIELD(isActive);
    type.FIELD(groupInt).FIELD(groupData).FIELD(hasGroupData).FIELD(manager).FIELD(MasterGroupString);
    type.ACTION(Init)
        .ACTION(Triggered)
        .ACTION(SetLineActive)
        .ACTION(SetLineInActive)
        .ACTION(Apply)
        .ACTION(SetMaterial)
        .ACTION(GetManager)
        .ACTION(lineList)
        .ACTION(SetLineList)
        .ACTION(AddPoint)
        .ACTION(ResetPoints)
        .ACTION(CreateMasterGroupList);
}

void CustomLineRenderer::OnStart() {
    Init();
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &CustomLineRenderer::Init);
        globals->OnResetEvent.Add(this, &CustomLineRenderer::Init);
    }
}

void CustomLineRenderer::OnDisabled() {
    if (TriggerGroupManager* m = manager.Get())
        m->onTriggeredAction.Remove(this, &CustomLineRenderer::Triggered);
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &CustomLineRenderer::Init);
}

// Looks up only what is still missing, so references set beforehand stay. A manager above the line
// in the hierarchy is preferred to any other in the scene.
void CustomLineRenderer::GetManager() {
    if (!manager) manager = Object().GetComponentInParent<TriggerGroupManager>();
    if (!manager) manager = FindAnyOfType<TriggerGroupManager>();
    if (!line) line = GetComponent<LineRenderer>();
    if (!gameplayData) gameplayData = Resources::TryLoad<GameplayData>("GameplayData");
}

void CustomLineRenderer::Init() {
    isActive = false;
    GetManager();
    if (TriggerGroupManager* m = manager.Get()) {
        // Init runs again at every restart, so the old registration goes first; otherwise each
        // restart would add one more call of Triggered per toggle.
        m->onTriggeredAction.Remove(this, &CustomLineRenderer::Triggered);
        m->onTriggeredAction.Add(this, &CustomLineRenderer::Triggered);
    }
    Apply();
}

void CustomLineRenderer::Apply() {
    lineLength = LineShape::Length(_lineList);
    shouldSwitchMaterial = true;
    isActive = startOn;
    SetMaterial();
    if (LineRenderer* l = line.Get()) l->SetPositions(_lineList);
}

void CustomLineRenderer::SetMaterial() {
    GetManager();
    // The group's colour must come before the alpha below, because it overwrites the whole colour,
    // transparency included.
    if (hasGroupData) _lineColor = groupData.GroupColor;
    Material* chosen = nullptr;
    if (isActive) {
        _lineColor.a = 0.5f;
        chosen = gameplayData ? gameplayData->powerLine_active : nullptr;
    } else {
        _lineColor.a = 1;
        chosen = gameplayData ? gameplayData->powerLine_passive : nullptr;
    }
    if (LineRenderer* l = line.Get()) {
        l->textureMode = LineTextureMode::Tile;
        l->material = chosen;
        l->startColor = _lineColor;
        l->endColor = _lineColor;
    }
    activeMaterial = chosen;
    shouldSwitchMaterial = false;
}

void CustomLineRenderer::OnFrame() {
    if (!line) line = GetComponent<LineRenderer>();
    if (shouldSwitchMaterial) SetMaterial();
    LineRenderer* l = line.Get();
    if (!l || !activeMaterial) return;
    // Offsets go on the line's own copy of the material, so each line scrolls at its own rate.
    float offset = isActive ? static_cast<float>(Time::time) * (scrollSpeed * lineLength / 10) : 0;
    l->SetMaterialTextureOffset("_MainTex", {offset, 0});
}

void CustomLineRenderer::Triggered() {
    GetManager();
    TriggerGroupManager* m = manager.Get();
    CallLater(m && m->IsOn(groupInt) ? "SetLineActive" : "SetLineInActive", kFollowDelay);
}

// Called for a group that is on: with startOn false the line becomes active, with startOn true it
// becomes the opaque, still one.
void CustomLineRenderer::SetLineActive() {
    isActive = !startOn;
    shouldSwitchMaterial = true;
}

void CustomLineRenderer::SetLineInActive() {
    isActive = startOn;
    shouldSwitchMaterial = true;
}

void CustomLineRenderer::AddPoint() {
    // An empty list starts from the object, so at (3, 4, 7) the first point is (3, 14, 0) and the
    // next (3, 24, 0). Showing them takes an Apply.
    Vec3 last = _lineList.empty() ? Position() : _lineList.back();
    _lineList.push_back({last.x, last.y + 10, 0});
}

void CustomLineRenderer::ResetPoints() {
    Vec3 at = Position();
    for (size_t i = 0; i < _lineList.size(); ++i)
        _lineList[i] = i == 0 ? at : at + Vec3(0, 50 + 25 * float(i - 1), 0);
}

// The names keep the order of GroupList, so a name's index here is the groupInt that follows that
// group.
void CustomLineRenderer::CreateMasterGroupList() {
    GetManager();
    MasterGroupString.clear();
    if (TriggerGroupManager* m = manager.Get())
        for (const auto& g : m->GroupList) MasterGroupString.push_back(g.GroupName);
}
