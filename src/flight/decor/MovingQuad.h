#pragma once
// Quads that bend as the pip flies through them, like reeds: each child mesh leans its top edge away
// from the pip once the pip has passed it, by the pip's offset from it measured in half-widths of the
// component's trigger, and straightens again over a second after the pip has left.
//
// Each child mesh is a four-vertex quad whose vertices 1 and 3 are its top-right and top-left
// corners, at x = 0.5 and -0.5 when upright. A QuadMesh beside a mesh filter authors that quad.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class MeshFilter;

/// One child quad's bend.
struct QuadMovement {
    static void Describe(Type<QuadMovement>& type) {
        type.FIELD(_IsBending).FIELD(_enterOffset).FIELD(_exitOffset).FIELD(offset).FIELD(t);
    }
    bool _IsBending = false;
    float _enterOffset = 0;  // pip x minus child x as the pip came in
    float _exitOffset = 0;   // the bend set last
    float offset = 0;        // pip x minus child x now, or the bend the straightening starts from
    float t = 0;             // seconds into the straightening
};

class MovingQuad : public SceneComponent {
public:
    static void Describe(Type<MovingQuad>& type);

    /// Every child record back to zero (the quads keep their shape).
    void ResetKids();
    /// Leans `child`'s top edge by `offset` (clamped to MaxBend), in world units before the
    /// component object's own x scale.
    void setVertHorizontalOffset(MeshFilter* child, float offset);
    /// Straightens the quads from their last bend to upright, linearly over one second.
    ResumableRoutine ResetToPotion();

    float BEND_FACTOR = 5;
    float MaxBend = 10;
    float _collWidth = 0;  // half the width of the trigger
    bool _PlayerInRange = false;
    std::vector<Ref<MeshFilter>> ChildObjects;
    std::vector<QuadMovement> ChildQuads;
    // Kept by level files; not used.
    float Range = 5;
    float _enterOffset = 0, _exitOffset = 0, offset = 0, t = 0;
    bool _isBending = false;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    RoutineHandle _straighten;
};

/// Gives the mesh filter on its object (one is added when missing) an upright unit quad standing on
/// its bottom edge: vertices bottom-left, top-right, bottom-right, top-left, the whole texture upright
/// on it. The object's scale sizes it.
class QuadMesh : public SceneComponent {
public:
    static void Describe(Type<QuadMesh>&) {}

private:
    void OnCreate() override;
};
