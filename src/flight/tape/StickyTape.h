#pragma once
// The flown pip's sticky tape for the puzzle quest: a line from the first puzzle item the pip touched,
// through every later one and around whatever comes between the pip and its last fixed point, to the
// pip. Its length is measured along those points; a tape longer than maxLength fails the puzzle, which
// is set up again from the start.
//
//   tape->isActive = true;          // a puzzle item touched in flight
//   tape->AddPoint(itemPosition);   // the first call starts the tape there, later ones fix a point
//   tape->FinishTape();             // the puzzle is ready to finish: no more wrapping or measuring
//
// Points closer than kMinSpacing to the last fixed point are not fixed, so a tape resting against a
// surface does not pile up points. Every run start clears the tape (ClearForNewRun), so a restart or
// another level never inherits a finished or half-strung tape.
#include <vector>

#include "platform/Physics2D.h"
#include "platform/SceneComponent.h"

class LineRenderer;
class UI_InGame;

class StickyTape : public SceneComponent {
public:
    static void Describe(Type<StickyTape>& type);

    /// World units: a new point closer than this to the last fixed one is not fixed, and an obstacle
    /// hit closer than this to the pip does not wrap the tape.
    static constexpr float kMinSpacing = 2;

    /// Fixes `_newPoint` as the next point of the tape; starts the tape instead (and ignores the
    /// point) when it is not active.
    void AddPoint(Vec2 _newPoint);
    /// The puzzle is ready to finish: the line keeps its shape, nothing wraps or is measured any more.
    void FinishTape();
    /// Shows the HUD's tape bar, clears the tape and starts it at the pip's position.
    void StartStickyTape();
    /// Idle again: no points, no length, an empty line.
    void ResetTape();
    /// AddPoint at the pip's position.
    void AddPoint_CurrentPosition();
    /// The line takes the point list.
    void UpdateLine();
    /// The line's loose end follows the pip between physics steps.
    void UpdatePlayerPositionPoint();
    /// TotalLength from the fixed part and the pip's distance to the last fixed point; fails the
    /// puzzle when it is longer than maxLength.
    void CalculateDistance();
    /// The tape grew too long: cleared, and the puzzle set up again.
    void FailedState();
    /// A run starts: the tape is cleared and the HUD's tape bar hidden, whatever the last run left.
    void ClearForNewRun();

    /// Layers the tape wraps around (bits as Physics2D masks them).
    uint32_t _CollisionMask = Physics2D::kAllLayers;
    float maxLength = 300;  // world units
    Ref<LineRenderer> _lineRenderer;
    /// The fixed points in order, then the loose end at the pip (z = 0).
    std::vector<Vec3> _collisionPoints;
    Vec3 _lastPoint{0};        // the last fixed point; the pip's position until one is fixed
    float _lengthFixed = 0;    // world units along the fixed points
    float TotalLength = 0;     // world units: the fixed part and the stretch to the pip
    float _distance = 0;       // from the last fixed point to the pip, each physics step
    Vec2 _direction{0};        // unit vector from the pip towards the last fixed point
    bool isActive = false;     // the tape is running; the puzzle item sets it
    bool isDone = false;       // the tape is finished
    Ref<UI_InGame> ui_ingame;  // the flown pip's HUD, fetched when first needed

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void WrapAroundObstacles();
    /// Finds the flown pip's HUD when it is not known yet and switches its tape bar on.
    void ShowGameplayBar();
};
