/*
 * Lets one image override material values without changing the material it shares: cutoff and hue
 * live in fields, where a negative value means unset, and the rest goes to a private copy made on
 * the first write.
 */
#include "platform/CanvasImage.h"

void CanvasImage::SetMaterialFloat(const std::string& name, float value) {
    if (name == "_Cutoff")
        cutoff = value;
    else if (name == "_Hue")
        hue = value;
    else
        OwnMaterial().SetFloat(name, value);
}

float CanvasImage::GetMaterialFloat(const std::string& name) const {
    if (name == "_Cutoff" && cutoff >= 0) return cutoff;
    if (name == "_Hue" && hue >= 0) return hue;
    const Material* m = DrawMaterial();
    return m ? m->GetFloat(name) : 0.0f;
}

void CanvasImage::SetMaterialColor(const std::string& name, Color value) {
    OwnMaterial().SetColor(name, value);
}

Material& CanvasImage::OwnMaterial() {
    // Setting another material makes a new copy here, so overrides written to the old copy are
    // dropped.
    if (!_own || _ownFrom != material) {
        _own = std::make_unique<Material>(material ? material->Copy(material->Name() + " (image)")
                                                   : Material("image"));
        _ownFrom = material;
    }
    return *_own;
}

const Material* CanvasImage::DrawMaterial() const {
    // A copy made from another material than the one set now is stale.
    if (_own && _ownFrom == material) return _own.get();
    return material;
}
