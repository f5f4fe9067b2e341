#pragma once
// The flown pip as the flight tests write it: the first pip's tuning and the pip's object with the
// force model's curves, for fixtures that build their own scenes around it.
#include <fmt/format.h>

#include <string>

#include "platform/Math.h"

/// data/pips/default.yaml: the first pip's tuning, with `extra` lines added (say "b_Speed: 2500\n").
inline std::string FlownPipTuning(const std::string& extra = "") {
    return R"(type: FlightSettings
p_Mass: 50
p_LinearDrag: 2
s_inputforce_X: 6000
s_inputforce_Y: 2600
p_DropSpeed: 1400
p_DropSpeedCurve: {keys: [[0, 0.25, 0.75, 0.75], [1, 1, 0.75, 0.75]]}
p_DropSpeedCurveTime: 1
f_MaxVelocity: 70
)" + extra +
           R"(e_energy: 3
e_energyRechargeSpeed: 1.5
)";
}

/// The scene object "Pip" at `at` (a list item indented by two) with its body, collider, input, rays,
/// force model and flight tuned by pips/default; `components` (indented by four) follow its flight,
/// and it ends with its child "Model", to which a caller may go on to give children of its own.
inline std::string FlownPipObject(Vec2 at, const std::string& components = "") {
    return fmt::format(R"(  - name: Pip
    layer: Pip
    tags: [Player]
    at: [{}, {}]
    Rigidbody2D: {{fixedRotation: true}}
    CircleCollider2D: {{radius: 3}}
    PipInput: {{}}
    EnvironmentRaycaster: {{}}
    CharacterForce_absolute2Finger:
      ForceIncrease: {{keys: [[0, 0.6, 0.4, 0.4], [1, 1, 0.4, 0.4]]}}
      AntiCollisionVectorCurve: {{keys: [[0, 0, 0, 0], [1, 1, 2, 2]]}}
      AntiCollisionForceVelocityMultiplyer: {{keys: [[0, 0, 0.4, 0.4], [1, 0.4, 0.4, 0.4]]}}
      _bounceforceFalloff: {{keys: [[0, 1, -1, -1], [1, 0, -1, -1]]}}
    FlightControlled: {{flightSettings: pips/default, Model: Model}}
{}    children:
      - name: Model
)",
                       at.x, at.y, components);
}
