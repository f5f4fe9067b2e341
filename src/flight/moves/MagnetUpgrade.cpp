/*
 * Notes the collider's radius and the ring's scale at creation, then sets both to a new reach
 * whenever LoadUpgrade is called.
 */
#include "flight/moves/MagnetUpgrade.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void MagnetUpgrade::Describe(Type<MagnetUpgrade>& type) {
    type.FIELD(coll).FIELD(baseRadius).FIELD(ActiveRadius).FIELD(RadiusIcon).FIELD(radiusIconSize);
    type.ACTION(LoadUpgrade);
}

void MagnetUpgrade::OnCreate() {
    coll = GetComponent<CircleCollider2D>();
    if (coll) baseRadius = coll->radius;
    if (RadiusIcon) radiusIconSize = RadiusIcon->LocalScale().x;
}

void MagnetUpgrade::LoadUpgrade(float size) {
    ActiveRadius = size;
    if (coll) coll->SetRadius(size);
    if (!RadiusIcon) return;
    // The size multiplies the authored scale, not the present one, so repeated calls do not build
    // up: 0.2 at size 10 gives 2.
    RadiusIcon->SetLocalScale(Vec3(radiusIconSize * size));
    RadiusIcon->SetActive(true);
}
