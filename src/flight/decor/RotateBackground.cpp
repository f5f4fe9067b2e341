/*
 * Turns the background in OnFrame from the main camera's x, then in OnAfterFrame turns each child
 * sprite back to the camera's rotation and sorts it anew. OnStart collects the camera, the start
 * rotation and the sprites once, so sprites added later are not handled. RenderersInBase and spr
 * are filled together and share their indices.
 */
#include "flight/decor/RotateBackground.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void RotateBackground::Describe(Type<RotateBackground>& type) {
    type.FIELD(RenderersInBase)
        .FIELD(spr)
        .FIELD(MyCameraTransform)
        .FIELD(rotationSpeed)
        .FIELD(targetRotation);
}

void RotateBackground::OnStart() {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    player = pip ? &pip->Object() : nullptr;
    newRotation = Object().Euler();
    Camera* cam = Camera::Main();
    MyCameraTransform = cam ? &cam->Object() : nullptr;
    spr.clear();
    RenderersInBase.clear();
    for (SpriteRenderer* s : Object().GetComponentsInChildren<SpriteRenderer>()) {
        spr.emplace_back(s);
        RenderersInBase.emplace_back(&s->Object());
    }
}

Vec3 RotateBackground::RotationFor(Vec3 start, float rotationSpeed, float cameraX) {
    // Euler angles are a unit rotation by construction; the angle is wrapped into [-180, 180).
    float y = std::fmod(cameraX * rotationSpeed + 180.0f, 360.0f);
    // fmod keeps the sign of its input. At speed 10, camera x = -20 gives -20, then 340, and so
    // 160 degrees; x = 20 gives 380, then 20, and so -160.
    if (y < 0) y += 360;
    return {start.x, y - 180, start.z};
}

void RotateBackground::OnFrame() {
    if (!MyCameraTransform) return;
    targetRotation = MyCameraTransform->Position().x * rotationSpeed;
    Object().SetEuler(RotationFor(newRotation, rotationSpeed, MyCameraTransform->Position().x));
}

void RotateBackground::OnAfterFrame() {
    Vec3 face = MyCameraTransform ? MyCameraTransform->Euler() : Vec3(0);
    for (size_t i = 0; i < RenderersInBase.size(); ++i) {
        SceneObject* o = RenderersInBase[i].Get();
        if (!o) continue;
        // This has to follow the turn made in OnFrame, which carries the children round with it
        // and changes their depth.
        o->SetEuler(face);
        if (i < spr.size() && spr[i]) spr[i]->sortingOrder = SortingOrderAt(o->Position().z);
    }
}
