#pragma once
// A triangle mesh whose vertices game code may read and write. Optional channels are either empty or
// one entry per vertex. A skinned mesh also has bone weights and one bind pose per bone: the inverse of
// the bone's world matrix at the time the mesh was bound to it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/DrawVertex.h"
#include "platform/Math.h"

struct BoneWeight {
    std::array<int, 4> bone{0, 0, 0, 0};
    std::array<float, 4> weight{1, 0, 0, 0};  // sums to 1
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;  // three indices per triangle
    std::vector<BoneWeight> boneWeights;
    std::vector<Mat4> bindPoses;

    /// Channel sizes agree and every index is in range. Drawing or skinning a mesh that is not valid
    /// draws nothing.
    bool Valid() const;
    bool Skinned() const { return !boneWeights.empty(); }
    Bounds ComputeBounds() const;

    /// Appends the mesh placed by `world`, multiplied by `tint`.
    void Build(const Mat4& world, Color tint, Geometry& out) const;
    /// Appends the mesh posed by the bones' current world matrices. False (nothing added) when the mesh
    /// is not valid, or a weight names a bone that `bones` or the bind poses lack.
    bool BuildSkinned(std::span<const Mat4> bones, Color tint, Geometry& out) const;
    /// The posed vertices alone, in world space; false as above.
    bool Skin(std::span<const Mat4> bones, std::vector<Vec3>& out) const;
};

struct MeshPart {
    const Mesh* mesh = nullptr;
    Mat4 transform{1};  // into the combined mesh's space
};

/// One mesh from many, each moved by its own matrix. Parts that are empty or not valid are skipped.
/// Channels missing from some parts are filled (uv 0, colour white, normal +z) when others have them.
Mesh CombineMeshes(std::span<const MeshPart> parts);
