/*
 * Runs a timer through four repeating phases and writes the blended colour to the camera and the
 * ambient light. OnFrame first updates `timer` and `colorStep`, then AdjustAmbientColor and
 * RotateSky use both, so colour and rotation stay in step.
 */
#include "hub/daynight/SkyColor.h"

#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void SkyColor::Describe(Type<SkyColor>& type) {
    type.FIELD(Color_Switch_Distance).FIELD(Color_start).FIELD(Color_mid).FIELD(Color_end);
    type.FIELD(Color_end2).FIELD(Color_Cur).FIELD(Switch_Color).FIELD(colorStep).FIELD(timer);
    type.FIELD(SkyObjects).FIELD(Sky);
    type.ACTION(AdjustAmbientColor).ACTION(RotateSky).ACTION(PositionSky);
}

Color SkyColor::ColorOf(int step, float time) const {
    Color from = Color_start, to = Color_mid;
    switch (step) {
        case 0:
            from = Color_end2, to = Color_start;
            break;
        case 1:
            from = Color_start, to = Color_mid;
            break;
        case 2:
            from = Color_mid, to = Color_end;
            break;
        default:
            from = Color_end, to = Color_end2;
            break;
    }
    // At 25 seconds of a 100-second phase `f` is 0.25, a quarter of the way to `to`. A phase
    // length of 0 gives the end colour instead of a division by zero.
    float f = Color_Switch_Distance > 0 ? time / Color_Switch_Distance : 1;
    return glm::mix(from, to, f);
}

void SkyColor::OnFrame() {
    if (timer < Color_Switch_Distance) {
        timer += Time::deltaTime;
    } else {
        colorStep = colorStep >= 3 ? 0 : colorStep + 1;
        timer = 0;
    }
    AdjustAmbientColor();
    RotateSky(Color_Switch_Distance > 0 ? timer / Color_Switch_Distance : 0, colorStep);
}

void SkyColor::AdjustAmbientColor() {
    Color c = ColorOf(colorStep, timer);
    Color_Cur = ColorOf(colorStep, 0);
    Switch_Color = ColorOf(colorStep, Color_Switch_Distance);
    if (Camera* cam = Camera::Main()) cam->backgroundColor = c;
    RenderSettings::ambientLight = c;
}

void SkyColor::RotateSky(float RotationAmount, int step) {
    SceneObject* sky = SkyObjects.Get();
    if (!sky) return;
    // Half-way through step 1 this is -90 - 45 - 90 = -225. The end of step 3 gives -450, the same
    // angle as -90, so the wrap to step 0 does not jump.
    float degrees = -90.0f * static_cast<float>(step) - 90.0f * RotationAmount - 90.0f;
    sky->SetLocalEuler(Vec3(0, 0, degrees));
}

void SkyColor::PositionSky(float pos_x, float /*pos_y*/, float /*pos_z*/) {
    SceneObject* sky = Sky.Get();
    if (!sky) return;
    Vec3 p = sky->LocalPosition();
    p.x = pos_x;
    sky->SetLocalPosition(p);
}
