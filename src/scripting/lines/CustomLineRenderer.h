#pragma once
// A power line: a drawn cable from a button to what it drives, in its trigger group's colour. While
// the group is on it is half see-through and its texture scrolls (a longer line scrolls faster);
// otherwise it is opaque and still. startOn turns that round. The display follows a group change
// 0.1 s later and returns to its start at every run restart, whatever the groups say.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "scripting/groups/TriggerGroupManager.h"

class GameplayData;
class LineRenderer;
class Material;

class CustomLineRenderer : public SceneComponent {
public:
    static void Describe(Type<CustomLineRenderer>& type);

    /// The start display, and following the manager's changes (never twice).
    void Init();
    void Triggered();
    void SetLineActive();
    void SetLineInActive();
    /// Length, display and points from _lineList.
    void Apply();
    void SetMaterial();
    void GetManager();
    const std::vector<Vec3>& lineList() const { return _lineList; }
    void SetLineList(std::vector<Vec3> points) { _lineList = std::move(points); }
    /// A point 10 units above the last one.
    void AddPoint();
    /// Points straight up from the line's object: 0, 50, 75, 100 ... units.
    void ResetPoints();
    void CreateMasterGroupList();

    bool startOn = false;
    Ref<LineRenderer> line;
    float scrollSpeed = 0.5f;
    float lineLength = 1;  // world units
    GameplayData* gameplayData = nullptr;
    Material* activeMaterial = nullptr;
    bool shouldSwitchMaterial = false;
    std::vector<Vec3> _lineList;  // world points
    Color _lineColor = Colors::White;
    bool isActive = false;
    int groupInt = 0;
    TriggerGroupManager::GroupData groupData;
    bool hasGroupData = false;  // groupData was given; without it the line keeps its colour
    Ref<TriggerGroupManager> manager;
    std::vector<std::string> MasterGroupString;

    static constexpr float kFollowDelay = 0.1f;  // seconds from a group change to the new display

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;
};
