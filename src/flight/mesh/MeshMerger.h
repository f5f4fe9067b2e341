#pragma once
// Merges, at start, the chosen meshes (all below its object when none are listed) into one skinned
// mesh whose bones are the source objects, so each part keeps following its source.
#include <vector>

#include "platform/MeshRenderer.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

class MeshMerger : public SceneComponent {
public:
    static void Describe(Type<MeshMerger>& type) { type.FIELD(meshFilters).FIELD(material); }

    std::vector<Ref<MeshFilter>> meshFilters;
    Material* material = nullptr;  // none: the first source's

private:
    void OnStart() override;
};
