/*
 * Appends the source meshes into one vertex list and gives each source a bone of its own, then
 * hands mesh, bones and material to a new skinned renderer.
 */
#include "flight/mesh/MeshMerger.h"

#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"

void MeshMerger::OnStart() {
    if (meshFilters.empty())
        for (MeshFilter* f : Object().GetComponentsInChildren<MeshFilter>()) meshFilters.emplace_back(f);
    Mesh merged;
    merged.name = Object().Name();
    std::vector<Ref<SceneObject>> bones;
    for (size_t j = 0; j < meshFilters.size(); ++j) {
        MeshFilter* f = meshFilters[j].Get();
        if (!f) continue;
        const Mesh& m = f->mesh;
        MeshRenderer* r = f->GetComponent<MeshRenderer>();
        if (!material && r) material = r->material;
        // Taken before the vertices are added, since triangles index the merged list. After a
        // first mesh of 4 vertices, the second's triangle 0, 1, 2 becomes 4, 5, 6.
        const auto offset = uint32_t(merged.vertices.size());
        // Vertices stay in their source's own space; bone j carries them with it.
        merged.vertices.insert(merged.vertices.end(), m.vertices.begin(), m.vertices.end());
        merged.normals.insert(merged.normals.end(), m.normals.begin(), m.normals.end());
        merged.uv.insert(merged.uv.end(), m.uv.begin(), m.uv.end());
        for (uint32_t t : m.triangles) merged.triangles.push_back(t + offset);
        BoneWeight w;
        // The index counts the bones added so far rather than using j, because empty entries in
        // meshFilters are skipped and get no bone.
        w.bone = {int(bones.size()), 0, 0, 0};
        merged.boneWeights.insert(merged.boneWeights.end(), m.vertices.size(), w);
        // Identity, because the vertices are already in their bone's space.
        merged.bindPoses.push_back(Mat4(1));
        bones.emplace_back(&f->Object());
        // Otherwise the part would be drawn twice.
        if (r) r->SetEnabled(false);
    }
    SkinnedMeshRenderer* skin = Object().AddComponent<SkinnedMeshRenderer>();
    skin->mesh = std::move(merged);
    skin->bones = std::move(bones);
    skin->material = material;
}
