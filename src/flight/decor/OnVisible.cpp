/*
 * Sets the component's own enabled switch from its renderer's visibility; an object without a
 * renderer is switched off.
 */
#include "flight/decor/OnVisible.h"

#include "platform/Renderer.h"
#include "platform/SceneObject.h"

bool OnVisible::SeenByAnyCamera(const Renderer& renderer) { return renderer.SeenByAnyCamera(); }

void OnVisible::Follow() {
    const Renderer* renderer = GetComponent<Renderer>();
    SetEnabled(renderer && renderer->SeenByAnyCamera());
}
