#pragma once
// Meshes in the scene. MeshFilter holds the mesh that the MeshRenderer on the same object draws;
// SkinnedMeshRenderer owns its mesh and poses it by its bones' objects each frame. Meshes are made by
// code (combining, rigs), not written in content.
#include <vector>

#include "platform/Mesh.h"
#include "platform/Renderer.h"

class MeshFilter : public SceneComponent {
public:
    static void Describe(Type<MeshFilter>&) {}
    Mesh mesh;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(color);
    }
    Color color = Colors::White;

    void BuildShape(Geometry& out) const override;

protected:
    Color ShapeColor() const override { return color; }
};

class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(color).FIELD(bones);
    }
    Color color = Colors::White;
    /// One object per bind pose of the mesh; a destroyed bone stops the mesh drawing.
    std::vector<Ref<SceneObject>> bones;
    Mesh mesh;

    void BuildShape(Geometry& out) const override;

protected:
    Color ShapeColor() const override { return color; }
};
