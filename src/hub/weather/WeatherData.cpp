/*
 * Steps the wind and publishes its velocity each frame, picking up settings changed while it runs.
 * OnFrame compares the settings with the copies OnAfterFrame took and applies any difference
 * before the step.
 */
#include "hub/weather/WeatherData.h"

#include "platform/Time.h"

void WeatherData::Describe(Type<WeatherData>& type) {
    type.Base<Singleton<WeatherData>>();
    type.FIELD(activateWind).FIELD(minMaxFrequency).FIELD(minVelocity).FIELD(maxVelocity).FIELD(windVelocity);
    type.FIELD(OnChange);
    type.FIELD(_previous_min_velocity).FIELD(_previous_max_velocity).FIELD(_previous_min_max_frequency);
    type.FIELD(_previous_activate_wind);
}

void WeatherData::OnCreate() {
    TakeSettings();
    windVelocity = WindVelocity();
    // Takes the first copies now, so the first OnFrame does not mistake the starting settings for
    // a change.
    OnAfterFrame();
}

void WeatherData::TakeSettings() {
    if (!activateWind) {
        // Switching the wind off discards its state; switching it on again starts a new one.
        _wind.reset();
        return;
    }
    if (!_wind) _wind = std::make_unique<WindProperties>();
    _wind->ResetProperties(minMaxFrequency, minVelocity, maxVelocity);
}

void WeatherData::OnFrame() {
    if (activateWind != _previous_activate_wind || minMaxFrequency != _previous_min_max_frequency ||
        minVelocity != _previous_min_velocity || maxVelocity != _previous_max_velocity)
        TakeSettings();
    if (_wind) _wind->Step(Time::deltaTime);
    windVelocity = WindVelocity();
}

void WeatherData::OnAfterFrame() {
    _previous_min_velocity = minVelocity;
    _previous_max_velocity = maxVelocity;
    _previous_min_max_frequency = minMaxFrequency;
    _previous_activate_wind = activateWind;
}
