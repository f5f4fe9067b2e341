/*
 * Runs Apply on the combiner beside it once at start; OnCreate looks it up first, and without one
 * nothing happens.
 */
#include "hub/towns/rig/ApplySkin.h"

#include "hub/parts/SkinCombiner.h"
#include "platform/SceneObject.h"

void ApplySkin::Describe(Type<ApplySkin>& type) { type.FIELD(skinCombiner); }

void ApplySkin::OnCreate() { skinCombiner = GetComponent<SkinCombiner>(); }

void ApplySkin::OnStart() {
    if (SkinCombiner* combiner = skinCombiner.Get()) combiner->Apply();
}
