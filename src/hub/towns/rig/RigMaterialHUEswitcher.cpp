#include "hub/towns/rig/RigMaterialHUEswitcher.h"

#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"

void RigMaterialHUEswitcher::Describe(Type<RigMaterialHUEswitcher>& type) {
    type.FIELD(HUE).FIELD(_mat).FIELD(render).ACTION(GetRefs);
}

void RigMaterialHUEswitcher::OnCreate() {
    GetRefs();
    // On the shared material, not the renderer: every renderer that shares it shows the hue.
    if (_mat) _mat->SetFloat("_Hue", HUE);
}

void RigMaterialHUEswitcher::GetRefs() {
    render = GetComponent<Renderer>();
    _mat = render ? render->material : nullptr;
}
