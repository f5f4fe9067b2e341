/*
 * Checks meshes, then appends them to a Geometry, either moved by one matrix or posed by bones, or
 * merges several into one. Building, skinning and combining all rely on Valid first, which is why
 * their loops index channels and vertices without further checks. Positions are transformed here
 * on the CPU, so the output needs no matrix per mesh.
 */
#include "platform/Mesh.h"

#include <limits>

namespace {
// A channel is either absent or has one entry per vertex; a partly filled one makes the mesh
// invalid.
template <class T>
bool Fits(const std::vector<T>& channel, size_t n) {
    return channel.empty() || channel.size() == n;
}
}  // namespace

bool Mesh::Valid() const {
    size_t n = vertices.size();
    if (!Fits(normals, n) || !Fits(uv, n) || !Fits(colors, n) || !Fits(boneWeights, n)) return false;
    if (triangles.size() % 3 != 0) return false;
    for (uint32_t i : triangles)
        if (i >= n) return false;
    return true;
}

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::Build(const Mat4& world, Color tint, Geometry& out) const {
    if (!Valid() || triangles.empty()) return;
    // Indices count from the mesh's own first vertex, so they are shifted past those already in
    // out.
    auto base = uint32_t(out.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Color c = (colors.empty() ? Colors::White : colors[i]) * tint;
        out.vertices.push_back(
            {Vec3(world * Vec4(vertices[i], 1)), uv.empty() ? Vec2(0) : uv[i], ColorBytes(c), Vec2(0)});
    }
    for (uint32_t i : triangles) out.indices.push_back(base + i);
}

bool Mesh::Skin(std::span<const Mat4> bones, std::vector<Vec3>& out) const {
    if (!Valid() || boneWeights.size() != vertices.size()) return false;
    // Bones are checked before out is touched, so a failure leaves it as it was. Slots of weight 0
    // may hold any bone index, as they are skipped here and below.
    for (const auto& w : boneWeights)
        for (int k = 0; k < 4; ++k)
            if (w.weight[k] != 0 &&
                (w.bone[k] < 0 || size_t(w.bone[k]) >= bones.size() || size_t(w.bone[k]) >= bindPoses.size()))
                return false;
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& w = boneWeights[i];
        Vec4 v(vertices[i], 1), sum(0);
        // The bind pose takes the vertex into the bone's space and the bone matrix takes it to its
        // posed place. With identity bind poses, x = 1 and two bones of weight 0.5 that shift x by
        // 0 and 2, the result is 0.5 * 1 + 0.5 * 3 = 2.
        for (int k = 0; k < 4; ++k)
            if (w.weight[k] != 0) sum += w.weight[k] * (bones[w.bone[k]] * (bindPoses[w.bone[k]] * v));
        out[i] = Vec3(sum);
    }
    return true;
}

bool Mesh::BuildSkinned(std::span<const Mat4> bones, Color tint, Geometry& out) const {
    // Kept between calls on each thread to reuse its memory.
    thread_local std::vector<Vec3> posed;
    if (!Skin(bones, posed)) return false;
    auto base = uint32_t(out.vertices.size());
    for (size_t i = 0; i < posed.size(); ++i) {
        Color c = (colors.empty() ? Colors::White : colors[i]) * tint;
        out.vertices.push_back({posed[i], uv.empty() ? Vec2(0) : uv[i], ColorBytes(c), Vec2(0)});
    }
    for (uint32_t i : triangles) out.indices.push_back(base + i);
    return true;
}

Mesh CombineMeshes(std::span<const MeshPart> parts) {
    Mesh combined;
    combined.name = "Combined mesh";
    // A channel that one part has must be filled for every part, or the combined mesh would fail
    // Valid; parts without it get defaults below.
    bool anyNormals = false, anyUv = false, anyColors = false;
    for (const auto& p : parts)
        if (p.mesh && p.mesh->Valid()) {
            anyNormals |= !p.mesh->normals.empty();
            anyUv |= !p.mesh->uv.empty();
            anyColors |= !p.mesh->colors.empty();
        }
    for (const auto& p : parts) {
        if (!p.mesh || !p.mesh->Valid() || p.mesh->vertices.empty()) continue;
        const Mesh& m = *p.mesh;
        auto base = uint32_t(combined.vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
        Mat4 normalMatrix = glm::transpose(glm::inverse(p.transform));
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            combined.vertices.push_back(Vec3(p.transform * Vec4(m.vertices[i], 1)));
            if (anyNormals) {
                Vec3 n = m.normals.empty() ? Vec3(0, 0, 1) : m.normals[i];
                Vec3 moved = Vec3(normalMatrix * Vec4(n, 0));
                combined.normals.push_back(glm::length(moved) > 0 ? glm::normalize(moved) : n);
            }
            if (anyUv) combined.uv.push_back(m.uv.empty() ? Vec2(0) : m.uv[i]);
            if (anyColors) combined.colors.push_back(m.colors.empty() ? Colors::White : m.colors[i]);
        }
        // If the first part has 4 vertices, index 2 of the second becomes 6.
        for (uint32_t i : m.triangles) combined.triangles.push_back(base + i);
    }
    return combined;
}
