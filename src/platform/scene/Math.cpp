/*
 * Turns six or eight hex digits, with or without a leading '#', into channels from 0 to 1;
 * malformed text gives opaque magenta, not an exception.
 */
#include "platform/Math.h"

#include <cstdlib>
#include <string>

namespace Colors {
Color Hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {1, 0, 1, 1};
    // Checked first, since std::stoi would throw on other letters and accept a sign.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {1, 0, 1, 1};
    auto byte = [&](size_t at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0f; };
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
}
}  // namespace Colors
