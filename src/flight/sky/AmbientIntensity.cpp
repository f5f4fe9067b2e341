#include "flight/sky/AmbientIntensity.h"

#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/Resources.h"

void AmbientIntensity::Describe(Type<AmbientIntensity>& type) { type.ACTION(AdjustAmbientIntensity); }

void AmbientIntensity::AdjustAmbientIntensity(float value) {
    RenderSettings::ambientIntensity = value;
    _changed = true;
}

void AmbientIntensity::OnDestroyed() {
    // A level that dimmed its lamps must not leave the hub dim.
    if (_changed) RenderSettings::ambientIntensity = 1;
}
