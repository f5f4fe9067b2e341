/*
 * Compares each free finger with the pip's screen x and adds the arrow keys on top, so touches and
 * keys together can hold both sides.
 */
#include "flight/pip/TouchSides.h"

#include "platform/Camera.h"
#include "platform/Input.h"

TouchSides ReadTouchSides(const Camera* camera, Vec3 pipPosition, Vec3& screenPos) {
    TouchSides sides;
    if (camera) {
        screenPos = camera->WorldToScreenPoint(pipPosition);
        for (const Touch& t : Input::Touches()) {
            if (Input::IsPointerOverUI(t.fingerId)) continue;
            // Both tests are strict, so a finger exactly on the pip's x holds neither side.
            if (t.position.x < screenPos.x) sides.left = true;
            if (screenPos.x < t.position.x) sides.right = true;
        }
    }
    if (Input::GetKey(Key::Left)) sides.left = true;
    if (Input::GetKey(Key::Right)) sides.right = true;
    return sides;
}
