#pragma once
// A small pip figure for the animation tests: a body with head, arms and legs, and one short clip per
// animation the driver can ask for. Every clip turns the root, so each is a real clip of the rig.
#include <string>

inline std::string PipRigText() {
    std::string text = R"(
bones:
  - {name: root}
  - {name: head, parent: root, at: [0, 4]}
  - {name: upperArmBack, parent: root, at: [-1, 2]}
  - {name: upperArmFront, parent: root, at: [1, 2]}
  - {name: upperLegBack, parent: root, at: [-1, -2]}
  - {name: upperLegFront, parent: root, at: [1, -2]}
clips:
)";
    for (const char* clip :
         {"land", "wait", "fly", "noPower", "hoover", "locked", "enter", "leave", "zap", "wallHit",
          "wallEmpty", "wallSlide", "carry", "up", "upSide", "side", "downSide", "down"})
        text += std::string("  ") + clip +
                ":\n    bones:\n      root:\n        rotate:\n          - {time: 0, value: 0}\n"
                "          - {time: 1, value: 10}\n";
    return text;
}

/// The driver's settings naming the clips above.
inline const char* const PipAnimationFields = R"({landAnimation: land, _waitAnimationName: wait,
      _flyAnimationName: fly, _flyAnimationNoPowerName: noPower, _fallHoover: hoover,
      _lockedAnimation: locked, _enterScreenAnimationName: enter, _leaveGameAnimationName: leave,
      _electrocutedAnimationName: zap, _wallHit: wallHit, _wallHitNoEnergy: wallEmpty,
      _wallSlideNoEnergy: wallSlide, _holdItemAnimationName: carry, _boostUp: up, _boostUpSide: upSide,
      _boostSide: side, _boostDownSide: downSide, _boostDown: down,
      LandAnimationBlend: {keys: [[0, 0, 1, 1], [1, 1, 1, 1]]},
      WallAnimationBlend: {keys: [[0, 0, 1, 1], [1, 1, 1, 1]]}})";
