#pragma once
// Every shake running on one camera: one-offs, which end by themselves, and constant shakes, which run
// by preset name until stopped. Their offsets add up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/camera/ShakeMotion.h"

class CameraShaker {
public:
    CameraShaker();

    void Shake(const ShakeSettings& settings);
    /// Starts the constant shake `name`. One already running under that name keeps running (and is
    /// spared a fade-out in progress, which starts it afresh).
    void StartConstant(std::string_view name, const ShakeSettings& settings);
    /// Fades every constant shake out over `seconds`.
    void StopConstant(float seconds);
    /// Ends everything at once.
    void Clear();

    void Advance(float scaledSeconds, float unscaledSeconds);

    Vec2 Offset() const { return _offset; }
    float Roll() const { return _roll; }
    bool Shaking() const { return !_running.empty(); }
    bool ConstantShaking() const;
    int Count() const { return static_cast<int>(_running.size()); }

private:
    struct Running {
        std::string name;  // empty for one-offs
        ShakeMotion motion;
        bool stopping = false;
    };
    std::vector<Running> _running;
    Vec2 _offset{0};
    float _roll = 0;
};
