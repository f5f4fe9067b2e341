/*
 * Turns finger presses into points of a path terrain, to try its shape out while the scene runs. A
 * press is carried along the camera's ray to the plane z = 0 and handed to the terrain in
 * coordinates relative to its position. Both ways of changing the points end with Build and then
 * RecreateCollider.
 */
#include "core/dev/ProceduralInsert.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/PathTerrain.h"
#include "platform/SceneObject.h"

void ProceduralInsert::Describe(Type<ProceduralInsert>& type) {
    type.FIELD(terrain).ACTION(InsertAtScreen).ACTION(ResetPath);
}

void ProceduralInsert::OnFrame() {
    // Every finger that lands in this frame presses; one on the canvas belongs to the canvas.
    for (const Touch& t : Input::AllTouches())
        if (t.phase == TouchPhase::Began && !Input::IsPointerOverUI(t.fingerId)) InsertAtScreen(t.position);
    const bool fire2 = Input::GetButton("Fire2");
    // Acts on the frame where the button goes down; without the remembered state a held button
    // would reset the path every frame.
    if (fire2 && !_fire2) ResetPath();
    _fire2 = fire2;
}

bool ProceduralInsert::InsertAtScreen(Vec2 screen) {
    Camera* camera = Camera::Main();
    if (!camera || !terrain) return false;
    const CameraView view = camera->View();
    const Vec3 nearPoint = view.ScreenToWorld({screen, view.nearClip});
    const Vec3 farPoint = view.ScreenToWorld({screen, view.farClip});
    const Vec3 along = farPoint - nearPoint;
    if (std::abs(along.z) < 1e-6f) return false;
    // With the near point at z = -10 and the far one at z = 90, t is 10 / 100 = 0.1. A negative t
    // puts the plane behind the near point.
    const float t = -nearPoint.z / along.z;
    if (t < 0) return false;
    const Vec3 hit = nearPoint + along * t;
    const Vec3 local = hit - terrain->Object().Position();
    terrain->AddAutoPoint({local.x, local.y});
    terrain->Build();
    terrain->RecreateCollider();
    return true;
}

void ProceduralInsert::ResetPath() {
    if (!terrain) return;
    terrain->ClearPoints();
    for (Vec2 p : {Vec2(-16, 4), Vec2(16, 4), Vec2(16, -4), Vec2(-16, -4)}) terrain->AddPoint(p);
    terrain->Build();
    terrain->RecreateCollider();
}
