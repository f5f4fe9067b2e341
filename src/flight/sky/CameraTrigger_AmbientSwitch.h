#pragma once
// A colour zone of a level: as the camera's targets move toward its centre, the scene's ambient colour
// blends from the colour it had when they came in to the zone's own. Once they reach the inner part,
// the zone's colour holds for the rest of the visit. Leaving keeps whatever was reached.
#include <string>

#include "platform/CameraRig2D.h"

class CameraTrigger_AmbientSwitch : public CameraTrigger {
public:
    static void Describe(Type<CameraTrigger_AmbientSwitch>& type);

    ResumableRoutine InsideTriggerRoutine();

    static inline std::string TriggerName = "Color Trigger";
    Color AmbientColor = Colors::White;
    Color activeAmbient = Colors::White;
    Color previousAmbient = Colors::White;
    float ExclusiveInfluencePercentage = 0.25f;
    RoutineHandle routine;

    /// The colour at normalised distance `d` (0 centre, 1 edge) for a blend from `from` to `to`.
    static Color Blend(Color from, Color to, float d);

protected:
    void EnteredTrigger() override;
    void ExitedTrigger() override {}
};
