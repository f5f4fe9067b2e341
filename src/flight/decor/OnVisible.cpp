#include "flight/decor/OnVisible.h"

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/render/RendererList.h"

bool OnVisible::SeenByAnyCamera(const Renderer& renderer) {
    if (!renderer.IsActive()) return false;
    const Bounds box = renderer.WorldBounds();
    const int layer = renderer.Object().Layer();
    for (const Camera* cam : RendererList::Cameras()) {
        if (!cam->IsActive()) continue;
        if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1 << layer))) continue;
        if (cam->Sees(box)) return true;
    }
    return false;
}

void OnVisible::Look() {
    const Renderer* renderer = GetComponent<Renderer>();
    const bool seen = renderer && SeenByAnyCamera(*renderer);
    if (seen != Enabled()) SetEnabled(seen);
    // Off, it looks again next frame; on an inactive object, whose renderer nobody sees, now and then.
    if (!seen) CallLater("Look", Object().ActiveInHierarchy() ? 0.0f : 0.25f);
}
