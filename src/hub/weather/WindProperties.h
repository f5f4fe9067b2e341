#pragma once
// A gusty wind: a velocity drawn at random, per component, between two bounds, held for a random time
// between the shortest and longest wait, then drawn again. Plain data with its own step, so that
// whoever owns it decides when time passes.
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Type.h"

class WindProperties {
public:
    static void Describe(Type<WindProperties>& type) {
        type.FIELD(_frequency).FIELD(_min_velocity).FIELD(_max_velocity).FIELD(_random_frequency);
        type.FIELD(_random_velocity).FIELD(_ran_for_frequency).FIELD(_ran_for_velocity).FIELD(_time_passed);
    }

    /// Takes the three settings and draws new values, only when one of them differs from the held one.
    void ResetProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_);
    /// Advances the wind by `seconds`: once the held time has passed it draws again and raises
    /// OnPropertiesChanged. A wind whose waits are both 0 never changes after its first draw.
    void Step(float seconds);
    Vec2 randomVelocity() const { return _random_velocity; }

    Vec2 _frequency{0};                       // shortest and longest wait between changes, seconds
    Vec2 _min_velocity{0}, _max_velocity{0};  // units per second, per component
    float _random_frequency = 0;              // seconds until the next change
    Vec2 _random_velocity{0};
    float _ran_for_frequency = 0;  // the fraction drawn for the wait
    Vec2 _ran_for_velocity{0};     // the fractions drawn for the velocity
    float _time_passed = 0;        // seconds since the last change
    Event<> OnPropertiesChanged;

private:
    void Draw();
    bool _drawn = false;
};
