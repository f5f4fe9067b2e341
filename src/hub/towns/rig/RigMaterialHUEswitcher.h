#pragma once
// Writes a hue into the shared material of the renderer beside it, so that every figure drawn with that
// material takes the same hue (a whole crowd of town pips turns at once).
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Material;
class Renderer;

class RigMaterialHUEswitcher : public SceneComponent {
public:
    static void Describe(Type<RigMaterialHUEswitcher>& type);

    /// Takes the renderer on this object and its shared material.
    void GetRefs();

    float HUE = 0;  // the material's "_Hue", in turns of the colour wheel
    Material* _mat = nullptr;
    Ref<Renderer> render;

private:
    void OnCreate() override;
};
