#pragma once
// Ground drawn from a list of points: a smooth outline through them, filled, edged and tufted from a
// TerrainTheme, with an EdgeCollider2D on the same object that follows the same outline (added when
// the object has none). Points are in the object's own space. Built at creation; code that changes
// the points calls Build and RecreateCollider.
#include <vector>

#include "platform/Renderer.h"
#include "platform/TerrainTheme.h"
#include "platform/terrain/TerrainMesh.h"

class EdgeCollider2D;

class PathTerrain : public Renderer {
public:
    static void Describe(Type<PathTerrain>& type) {
        type.Base<Renderer>();
        type.FIELD(points).FIELD(closed).FIELD(solid).FIELD(smoothness).FIELD(margin).FIELD(seed);
        type.FIELD(theme).FIELD(color);
        type.ACTION(AddPoint).ACTION(AddAutoPoint).ACTION(ClearPoints).ACTION(Build).ACTION(RecreateCollider);
    }

    std::vector<Vec2> points;
    /// A loop, or an open path.
    bool closed = true;
    /// A loop is solid Inside or Outside (a cave); a path is solid Below or Above.
    TerrainSolid solid = TerrainSolid::Inside;
    int smoothness = 6;  // curve pieces between two points; 1 keeps straight lines
    float margin = 60;   // units of fill beyond a cave's loop, or below (above) a path
    int seed = 1;        // where the tufts fall
    TerrainTheme* theme = nullptr;
    Color color = Colors::White;

    /// Appends a point; takes effect at the next Build.
    void AddPoint(Vec2 point);
    /// Inserts a point where it bends the path least: beside the nearest stretch, or past an end.
    void AddAutoPoint(Vec2 point);
    void ClearPoints();
    /// Makes the outline and everything drawn from the points and theme as they are now.
    void Build();
    /// Gives the collider the outline of the last Build, and the theme's friction and bounciness.
    void RecreateCollider();

    /// The smooth outline of the last Build, in the object's space.
    const std::vector<Vec2>& Outline() const { return _mesh.Outline(); }
    const TerrainMesh& Built() const { return _mesh; }

    void BuildShape(Geometry& out) const override;
    /// The box of every part placed, kept with them: no shape is built to find it.
    Bounds WorldBounds() const override;
    void Submit(RenderPass& pass) override;

protected:
    Color ShapeColor() const override { return color; }

private:
    void OnCreate() override;
    /// The parts placed in the world, made again only when the mesh or the placement changed.
    const std::vector<Geometry>& WorldParts() const;

    TerrainMesh _mesh;
    mutable std::vector<Geometry> _world;
    mutable std::vector<Bounds> _worldBounds;  // of each part in _world
    mutable Bounds _worldBox;                  // of all of them
    mutable uint32_t _worldVersion = 0;
    mutable bool _worldStale = true;
};
