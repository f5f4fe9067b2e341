/*
 * Works in two passes at start: the renderers below the object yield the material groups, then the
 * mesh filters are sorted into them. Each group finally becomes one child mesh. The filters are
 * gathered before those children exist, so a merged mesh is never taken as a source.
 */
#include "flight/mesh/CombineChildren.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <string>
#include <vector>

#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void CombineChildren::OnStart() {
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    struct Group {
        Material* material;
        std::vector<MeshPart> parts;
    };
    std::vector<Group> groups;  // in the order the materials are first met
    auto groupOf = [&](Material* m) -> Group* {
        // Materials match by name, so two material objects sharing a name form one group, drawn
        // with the first one met.
        for (Group& g : groups)
            if (g.material->Name() == m->Name()) return &g;
        return nullptr;
    };
    for (MeshRenderer* r : Object().GetComponentsInChildren<MeshRenderer>())
        if (r->material && !groupOf(r->material)) groups.push_back({r->material, {}});
    for (MeshFilter* f : Object().GetComponentsInChildren<MeshFilter>()) {
        MeshRenderer* r = f->GetComponent<MeshRenderer>();
        if (f->mesh.vertices.empty() || !r || !r->material) continue;
        // The matrix takes a source's vertices into this object's space. With neither turned nor
        // scaled, a source at x 3 under an object at x 1 lands at x 2.
        groupOf(r->material)->parts.push_back({&f->mesh, toLocal * f->Object().WorldMatrix()});
        // The source keeps its object; only its drawing moves into the merged mesh.
        r->SetEnabled(false);
    }
    for (Group& g : groups) {
        SceneObject* merged = Object().GetScene()->CreateObject("Combined mesh", &Object());
        merged->SetLocalPosition(Vec3(0, 0, kDepth));
        merged->AddComponent<MeshFilter>()->mesh = CombineMeshes(g.parts);
        merged->AddComponent<MeshRenderer>()->material = g.material;
    }
}
