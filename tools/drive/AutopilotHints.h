#pragma once
// The few words of help a level may give the autopilot, kept beside the playthroughs, one a line
// (`#` starts a comment):
//
//   via X Y          fly through this point first (in the order given), before any goal
//   avoid X Y R      keep out of the circle, as if it were solid
//   room N           keep the pip's centre at least N units from walls (default 4.5)
//   rest F           land to rest when the energy falls below F of full (default 0.15)
//   reserve S        in flight, keep S seconds of thrust in hand where it can (default 0.4)
#include <string>
#include <vector>

#include "platform/Math.h"

struct AutopilotHints {
    struct Circle {
        Vec2 center{0};
        float radius = 0;
    };
    std::vector<Vec2> via;
    std::vector<Circle> avoid;
    float room = 4.5f;
    float rest = 0.15f;
    float reserve = 0.4f;

    /// Reads a hints file; throws std::runtime_error naming the line it cannot read.
    static AutopilotHints Read(const std::string& path);
    static AutopilotHints Parse(const std::string& text);
};
