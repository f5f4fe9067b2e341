/*
 * Passes the authored settings on only if a main camera with a SkyBoxColor exists; otherwise start
 * does nothing.
 */
#include "flight/sky/SetSkyColors.h"

#include "flight/sky/SkyBoxColor.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"

void SetSkyColors::OnStart() {
    Camera* cam = Camera::Main();
    if (SkyBoxColor* sky = cam ? cam->GetComponent<SkyBoxColor>() : nullptr)
        sky->LoadSkySettings(skyColorSettings);
}
