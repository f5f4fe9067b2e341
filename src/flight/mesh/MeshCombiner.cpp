/*
 * Bakes the meshes below the carrier into the carrier's own mesh filter, in a single pass that
 * `combined` keeps from running twice. Sources are collected first, then copied, then switched
 * off, and only after that is the carrier's mesh overwritten.
 */
#include "flight/mesh/MeshCombiner.h"

#include <algorithm>

#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"

void MeshCombiner::Describe(Type<MeshCombiner>& type) {
    type.FIELD(ExclusionList).FIELD(combined);
    type.ACTION(combineMeshes);
}

void MeshCombiner::combineMeshes() {
    if (combined) return;
    const Vec3 at = Position();
    // At the origin, the sources' world matrices are their matrices in the carrier's space.
    SetPosition(Vec3(0));
    MeshFilter* own = GetComponent<MeshFilter>();
    std::vector<MeshPart> parts;
    std::vector<Mesh> copies;  // the carrier's own mesh is replaced, so it is merged from a copy
    std::vector<SceneObject*> sources;
    for (MeshFilter* f : Object().GetComponentsInChildren<MeshFilter>()) {
        SceneObject& o = f->Object();
        bool excluded = std::any_of(ExclusionList.begin(), ExclusionList.end(),
                                    [&](const Ref<SceneObject>& e) { return e.Get() == &o; });
        if (excluded || o.HasTag("Draggable")) continue;
        sources.push_back(&o);
    }
    // The parts keep pointers into `copies`. Without the reserve, a growing vector would move its
    // elements and leave the earlier pointers dangling.
    copies.reserve(sources.size());
    for (SceneObject* o : sources) {
        copies.push_back(o->GetComponent<MeshFilter>()->mesh);
        parts.push_back({&copies.back(), o->WorldMatrix()});
    }
    for (SceneObject* o : sources)
        if (o != &Object()) o->SetActive(false);
    if (!own) own = Object().AddComponent<MeshFilter>();
    own->mesh = CombineMeshes(parts);
    Object().SetActive(true);
    // Puts the carrier back where it stood before the move to the origin.
    SetPosition(at);
    combined = true;
}
