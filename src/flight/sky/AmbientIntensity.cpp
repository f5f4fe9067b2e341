#include "flight/sky/AmbientIntensity.h"

#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/Resources.h"

void AmbientIntensity::Describe(Type<AmbientIntensity>& type) { type.ACTION(AdjustAmbientIntensity); }

void AmbientIntensity::AdjustAmbientIntensity(float value) { RenderSettings::ambientIntensity = value; }
