#pragma once
// Merges, once at start, every mesh below its object into its object's own mesh, leaving out listed
// objects and the movable ("Draggable") town items. The merged sources are switched off.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class MeshCombiner : public SceneComponent {
public:
    static void Describe(Type<MeshCombiner>& type);

    void combineMeshes();

    std::vector<Ref<SceneObject>> ExclusionList;
    bool combined = false;

private:
    void OnStart() override { combineMeshes(); }
};
