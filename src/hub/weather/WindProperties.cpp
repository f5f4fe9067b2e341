/*
 * Wait and velocity are drawn together as fractions of their ranges, then held until the wait runs
 * out or a setting changes.
 */
#include "hub/weather/WindProperties.h"

#include "platform/Random.h"

void WindProperties::ResetProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_) {
    if (_drawn && frequency_ == _frequency && min_velocity_ == _min_velocity &&
        max_velocity_ == _max_velocity)
        return;
    _frequency = frequency_;
    _min_velocity = min_velocity_;
    _max_velocity = max_velocity_;
    Draw();
}

void WindProperties::Draw() {
    _drawn = true;
    _ran_for_frequency = Random::Value();
    _ran_for_velocity = Vec2(Random::Value(), Random::Value());
    // Each component has its own fraction: bounds -2 and 6 with 0.25 give 0.
    _random_velocity = _min_velocity + _ran_for_velocity * (_max_velocity - _min_velocity);
    _random_frequency = _frequency.x + _ran_for_frequency * (_frequency.y - _frequency.x);
}

void WindProperties::Step(float seconds) {
    _time_passed += seconds;
    if ((_frequency.x > 0 || _frequency.y > 0) && _time_passed >= _random_frequency) {
        // Drawn before the event, so listeners read the new velocity; time beyond the wait is
        // dropped.
        Draw();
        _time_passed = 0;
        OnPropertiesChanged.Raise();
    }
}
