#pragma once
// Merges, at start, the meshes below its object into one new child per material, named "Combined
// mesh" and set 5 units back along -z, so a decorated group draws one mesh per material. The sources
// stay, without drawing.
#include "platform/SceneComponent.h"

class CombineChildren : public SceneComponent {
public:
    static void Describe(Type<CombineChildren>&) {}

    static constexpr float kDepth = -5;  // world units along z of the merged children

private:
    void OnStart() override;
};
