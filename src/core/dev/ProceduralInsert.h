#pragma once
// A test tool for path terrain: a press ("Fire1": a finger or the left mouse button, away from the
// canvas) adds a point where it meets the plane of play; "Fire2" puts the path back to a small box. The
// terrain and its collider follow at once.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class PathTerrain;

class ProceduralInsert : public SceneComponent {
public:
    static void Describe(Type<ProceduralInsert>& type);

    /// Adds the point under `screen` (pixels from the lower left); false when the pointer's ray misses
    /// the plane.
    bool InsertAtScreen(Vec2 screen);
    void ResetPath();

    Ref<PathTerrain> terrain;

private:
    void OnFrame() override;
    bool _fire2 = false;  // held in the last frame
};
