/*
 * While the camera trigger is occupied, blends the shared ambient light each rig update between
 * the colour found at entry and the zone's own.
 */
#include "flight/sky/CameraTrigger_AmbientSwitch.h"

#include <algorithm>

#include "platform/RenderSettings.h"

void CameraTrigger_AmbientSwitch::Describe(Type<CameraTrigger_AmbientSwitch>& type) {
    type.Base<CameraTrigger>();
    type.FIELD(AmbientColor).FIELD(activeAmbient).FIELD(previousAmbient).FIELD(ExclusiveInfluencePercentage);
}

Color CameraTrigger_AmbientSwitch::Blend(Color from, Color to, float d) {
    // Distance 1 or more gives the old colour, 0 the new one; 0.25 gives three quarters of the
    // new.
    float t = std::clamp(1 - d, 0.0f, 1.0f);
    return from + (to - from) * t;
}

void CameraTrigger_AmbientSwitch::EnteredTrigger() {
    StopRoutine(routine);
    // The light at this moment is the blend's far end, so it is read before the routine starts to
    // change it.
    activeAmbient = RenderSettings::ambientLight;
    routine = StartRoutine(InsideTriggerRoutine());
}

ResumableRoutine CameraTrigger_AmbientSwitch::InsideTriggerRoutine() {
    co_await NextRigUpdate();
    while (inside) {
        exclusiveFraction = ExclusiveInfluencePercentage;
        float d = NormalisedDistance();
        if (d != 0) {
            previousAmbient = Blend(activeAmbient, AmbientColor, d);
            RenderSettings::ambientLight = previousAmbient;
        } else {
            // At the centre: the zone's colour holds from now on, whatever the targets do inside.
            RenderSettings::ambientLight = AmbientColor;
            activeAmbient = AmbientColor;
        }
        co_await NextRigUpdate();
    }
    routine = {};
}
