/*
 * Measures between the two markers in world x, so moving the whole segment leaves Width unchanged;
 * entry at -3 and exit at 5 give 8.
 */
#include "flight/runner/PoolObject.h"

#include "platform/SceneObject.h"

void PoolObject::Describe(Type<PoolObject>& type) {
    type.FIELD(levelType).FIELD(OwnerPool).FIELD(Width).FIELD(ActiveLevel).FIELD(DropRate);
    type.FIELD(enabler).FIELD(disabler).FIELD(onLaid).ACTION(MeasureWidth);
}

void PoolObject::MeasureWidth() {
    const SceneObject* in = enabler.Get();
    const SceneObject* out = disabler.Get();
    if (in && out) Width = out->Position().x - in->Position().x;
}
