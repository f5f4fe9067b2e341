/*
 * Adds a mesh to the geometry being built, placed by its object's world matrix or, when skinned,
 * by those of its bones.
 */
#include "platform/MeshRenderer.h"

#include "platform/SceneObject.h"

void MeshRenderer::BuildShape(Geometry& out) const {
    if (const MeshFilter* filter = Object().GetComponent<MeshFilter>())
        filter->mesh.Build(Object().WorldMatrix(), Colors::White, out);
}

void SkinnedMeshRenderer::BuildShape(Geometry& out) const {
    thread_local std::vector<Mat4> matrices;
    matrices.clear();
    for (const auto& bone : bones) {
        SceneObject* o = bone.Get();
        // One missing bone leaves the mesh undrawn: skipping it would shift every later matrix to
        // the wrong index.
        if (!o) return;
        matrices.push_back(o->WorldMatrix());
    }
    mesh.BuildSkinned(matrices, Colors::White, out);
}
