/*
 * Keeps a list of fixed points plus one loose end, and mirrors it into a line renderer. Each
 * physics step casts a ray from the pip to the last fixed point and fixes a new point where
 * something blocks it. Each frame moves the line's loose end and measures the length, which may
 * fail the puzzle. Both loops run only while isActive is set and isDone is not.
 */
#include "flight/tape/StickyTape.h"

#include <glm/geometric.hpp>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "quests/Pip_QuestController.h"
#include "ui/level/UI_InGame.h"

namespace {
Vec3 Flat(Vec3 p) { return {p.x, p.y, 0}; }

/// The flown pip's HUD; this pip's own when no run has named a pip.
UI_InGame* RunHud(const SceneComponent& self) {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    if (!pip) pip = self.GetComponent<FlightControlled>();
    return pip ? pip->ui_ingame.Get() : nullptr;
}
}  // namespace

void StickyTape::Describe(Type<StickyTape>& type) {
    type.FIELD(_CollisionMask).FIELD(maxLength).FIELD(_lineRenderer).FIELD(_collisionPoints);
    type.FIELD(_lastPoint).FIELD(_lengthFixed).FIELD(TotalLength).FIELD(_distance).FIELD(_direction);
    type.FIELD(isActive).FIELD(isDone).FIELD(ui_ingame);
    type.ACTION(AddPoint).ACTION(FinishTape).ACTION(StartStickyTape).ACTION(ResetTape);
    type.ACTION(AddPoint_CurrentPosition).ACTION(UpdateLine).ACTION(UpdatePlayerPositionPoint);
    type.ACTION(CalculateDistance).ACTION(FailedState).ACTION(ClearForNewRun);
}

void StickyTape::OnCreate() {
    _collisionPoints.clear();
    if (!_lineRenderer) _lineRenderer = GetComponent<LineRenderer>();
    // The points are world positions, so the line must not apply its object's own transform to
    // them.
    if (LineRenderer* line = _lineRenderer.Get()) line->useWorldSpace = true;
    _lastPoint = Flat(Position());
}

// Overwrites the loose end with the new point, then appends a fresh loose end at the pip. From a
// fixed (0,0), adding (3,4) gives d = 5: _lengthFixed grows by 5 and the list becomes (0,0),
// (3,4), pip. Adding (1,0) instead gives d = 1, below kMinSpacing, so no length is added.
void StickyTape::AddPoint(Vec2 _newPoint) {
    if (!isActive) {
        StartStickyTape();
        return;
    }
    const Vec3 p{_newPoint, 0};
    if (_collisionPoints.empty())
        _collisionPoints.push_back(p);
    else
        _collisionPoints.back() = p;
    // The very first point has no predecessor to measure from, so it is fixed without a spacing
    // test.
    if (_collisionPoints.size() > 1) {
        const float d = glm::distance(p, _collisionPoints[_collisionPoints.size() - 2]);
        // Too near the last fixed point: it stays the loose end and nothing else changes.
        if (d < kMinSpacing) return;
        _lengthFixed += d;
    }
    _lastPoint = p;
    _collisionPoints.push_back(Flat(Position()));
    UpdateLine();
}

void StickyTape::FinishTape() { isDone = true; }

void StickyTape::StartStickyTape() {
    if (!ui_ingame) ShowGameplayBar();
    ResetTape();
    // Must come after ResetTape, which clears the flag, and before the next call: AddPoint on an
    // inactive tape calls back into this method and would recurse without end.
    isActive = true;
    AddPoint_CurrentPosition();
}

void StickyTape::ResetTape() {
    isActive = false;
    isDone = false;
    _lengthFixed = 0;
    TotalLength = 0;
    _lastPoint = Flat(Position());
    _collisionPoints.clear();
    if (LineRenderer* line = _lineRenderer.Get()) line->positions.clear();
    UpdateLine();
}

void StickyTape::AddPoint_CurrentPosition() {
    const Vec3 here = Position();
    AddPoint({here.x, here.y});
}

void StickyTape::UpdateLine() {
    if (LineRenderer* line = _lineRenderer.Get()) line->SetPositions(_collisionPoints);
}

// Moves only the drawn end. The last entry of _collisionPoints stays where it was until AddPoint
// overwrites it, which is why CalculateDistance uses the live position instead.
void StickyTape::UpdatePlayerPositionPoint() {
    LineRenderer* line = _lineRenderer.Get();
    if (!line || line->PositionCount() == 0) return;
    line->SetPosition(line->PositionCount() - 1, Flat(Position()));
}

void StickyTape::CalculateDistance() {
    if (_collisionPoints.size() > 1) {
        const Vec3 lastFixed = _collisionPoints[_collisionPoints.size() - 2];
        TotalLength = _lengthFixed + glm::distance(lastFixed, Flat(Position()));
        if (!ui_ingame) ShowGameplayBar();
    }
    // Exactly maxLength still passes. With the default 300, 280 fixed units and a pip 21 away make
    // 301 and fail.
    if (TotalLength > maxLength) FailedState();
}

void StickyTape::FailedState() {
    Log::Info("MAX LENGTH!!");
    isActive = false;
    ResetTape();
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) quests->SetupQuest();
}

void StickyTape::ClearForNewRun() {
    ResetTape();
    // The HUD is looked up if this tape never fetched one, so a bar left showing is hidden too.
    UI_InGame* hud = ui_ingame ? ui_ingame.Get() : RunHud(*this);
    if (hud && hud->_gameplayBar) hud->_gameplayBar->Object().SetActive(false);
    // Found again, and the bar shown again, by the next tape that runs.
    ui_ingame = nullptr;
}

void StickyTape::ShowGameplayBar() {
    // May find no HUD; ui_ingame then stays empty and CalculateDistance tries again on the next
    // frame.
    ui_ingame = RunHud(*this);
    if (UI_InGame* hud = ui_ingame.Get(); hud && hud->_gameplayBar)
        hud->_gameplayBar->Object().SetActive(true);
}

void StickyTape::OnFrame() {
    if (!isActive || isDone) return;
    UpdatePlayerPositionPoint();
    CalculateDistance();
}

void StickyTape::OnPhysicsStep() {
    if (!isActive || isDone) return;
    WrapAroundObstacles();
}

void StickyTape::WrapAroundObstacles() {
    const Vec3 here = Position();
    const Vec2 pip{here.x, here.y};
    const Vec2 toLast = Vec2(_lastPoint) - pip;
    _distance = glm::length(toLast);
    // At zero distance there is no direction, and the division below would be by zero.
    if (_distance <= 0) return;
    _direction = toLast / _distance;
    // Trigger areas (items, zones) are air to the tape.
    const bool triggers = Physics2D::queriesHitTriggers;
    // This switch is shared by all Physics2D queries, so its old value is put back straight after
    // the cast.
    Physics2D::queriesHitTriggers = false;
    const RayHit2D hit = Physics2D::RayCast(pip, _direction, _distance, _CollisionMask);
    Physics2D::queriesHitTriggers = triggers;
    // A surface right beside the pip is ignored, since it would otherwise fix a point at nearly
    // every step. AddPoint makes the matching test at the other end, against the last fixed point.
    if (hit && hit.distance > kMinSpacing) AddPoint(hit.point);
}
