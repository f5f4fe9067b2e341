/*
 * Advances a list of running shakes and sums their offsets and rolls, which then hold until the
 * next Advance or Clear. One-offs and constant shakes share the list, and finished ones are swept
 * out of it.
 */
#include "platform/render/camera/CameraShaker.h"

#include <algorithm>

CameraShaker::CameraShaker() { _running.reserve(8); }

// Settings whose motion is finished from the start add nothing.
void CameraShaker::Shake(const ShakeSettings& settings) {
    ShakeMotion motion(settings, false);
    if (!motion.Finished()) _running.push_back({{}, motion, false});
}

void CameraShaker::StartConstant(std::string_view name, const ShakeSettings& settings) {
    for (auto& r : _running)
        if (r.motion.Constant() && r.name == name) {
            // Starting a name twice leaves one shake running with the first settings; new ones
            // count only after a stop.
            if (!r.stopping) return;
            r = {std::string(name), ShakeMotion(settings, true), false};
            return;
        }
    _running.push_back({std::string(name), ShakeMotion(settings, true), false});
}

void CameraShaker::StopConstant(float seconds) {
    for (auto& r : _running)
        if (r.motion.Constant()) {
            r.motion.Stop(seconds);
            r.stopping = true;
        }
    // A stop that finishes a motion at once removes it here rather than at the next Advance.
    std::erase_if(_running, [](const Running& r) { return r.motion.Finished(); });
}

void CameraShaker::Clear() {
    _running.clear();
    _offset = {0, 0};
    _roll = 0;
}

bool CameraShaker::ConstantShaking() const {
    return std::any_of(_running.begin(), _running.end(),
                       [](const Running& r) { return r.motion.Constant() && !r.stopping; });
}

void CameraShaker::Advance(float scaledSeconds, float unscaledSeconds) {
    _offset = {0, 0};
    _roll = 0;
    for (auto& r : _running) {
        if (!r.motion.Advance(scaledSeconds, unscaledSeconds)) continue;
        _offset += r.motion.Offset();
        _roll += r.motion.Roll();
    }
    std::erase_if(_running, [](const Running& r) { return r.motion.Finished(); });
}
