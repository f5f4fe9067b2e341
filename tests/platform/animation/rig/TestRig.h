/*
 * Holds the rig text the tests share and a helper that loads it. The expected numbers in the tests
 * are worked out from these bones, keys and line positions, so a change here reaches into them.
 */
#pragma once
// A small arm for the rig tests: root, an upper arm pointing right, a forearm, and two slots.
#include <memory>
#include <string>

#include "platform/SkeletalRig.h"

inline const char* const TestRigText = R"(
atlas: pips
bones:
  - {name: root}
  - {name: upper, parent: root, at: [10, 0], length: 4}
  - {name: lower, parent: upper, at: [4, 0], rotation: 90, scale: 2}
slots:
  - {name: body, bone: root, attachment: body}
  - {name: hand, bone: lower, color: "#ff000080", attachment: open}
skins:
  default:
    body:
      body: {sprite: pip/body, size: [4, 2]}
    hand:
      open: {sprite: pip/hand-open, at: [1, 0], size: [2, 2]}
      shut: {sprite: pip/hand-shut, size: [2, 2]}
  gold:
    hand:
      open: {sprite: gold/hand-open, size: [3, 3]}
mix:
  default: 0
  pairs:
    - {from: raise, to: lower, duration: 0.5}
clips:
  raise:
    bones:
      upper:
        rotate:
          - {time: 0, value: 0}
          - {time: 1, value: 90}
  lower:
    bones:
      upper:
        rotate:
          - {time: 0, value: -90}
  step:
    bones:
      upper:
        translate:
          - {time: 0, value: [0, 0], curve: stepped}
          - {time: 1, value: [2, 4]}
  ease:
    bones:
      upper:
        scale:
          - {time: 0, value: 1, curve: [0.5, 0, 0.5, 1]}
          - {time: 2, value: 3}
  grab:
    duration: 1
    slots:
      hand:
        attachment:
          - {time: 0.5, value: shut}
        color:
          - {time: 0, value: "#000000"}
          - {time: 1, value: "#ffffff"}
    events:
      - {time: 0, name: start}
      - {time: 0.5, name: grip, int: 3, float: 1.5, string: tight}
      - {time: 1, name: done}
)";

// Parses the text anew on each call. The name arm.yaml only labels problems; no file is read for
// it.
inline std::shared_ptr<const RigData> LoadTestRig() { return LoadRig(TestRigText, "arm.yaml"); }
