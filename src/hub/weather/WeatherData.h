#pragma once
// The scene's weather: its wind settings and, while wind is on, the wind itself (WindProperties),
// which this service steps every frame. Settings changed while the game runs (by a scene event or the
// driver) are taken at the next frame. Decorations read the wind through `windProperties()`.
#include <memory>

#include "core/services/Singleton.h"
#include "hub/weather/WindProperties.h"
#include "platform/Event.h"
#include "platform/Math.h"

class WeatherData : public Singleton<WeatherData> {
public:
    static void Describe(Type<WeatherData>& type);

    /// The wind, or null while wind is off.
    WindProperties* windProperties() const { return _wind.get(); }
    /// The wind's velocity now; zero while wind is off.
    Vec2 WindVelocity() const { return _wind ? _wind->randomVelocity() : Vec2(0); }

    bool activateWind = false;
    Vec2 minMaxFrequency{2, 6};  // shortest and longest seconds between changes of the wind
    Vec2 minVelocity{0};         // bounds of the wind's velocity, per component, units per second
    Vec2 maxVelocity{0};
    /// The wind's velocity as of this frame, for readers that go by field (the driver).
    Vec2 windVelocity{0};
    /// Raised by nothing here; for decorations that want to hear of a change of weather.
    Event<> OnChange;
    Vec2 _previous_min_velocity{0};
    Vec2 _previous_max_velocity{0};
    Vec2 _previous_min_max_frequency{0};
    bool _previous_activate_wind = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void TakeSettings();

    std::unique_ptr<WindProperties> _wind;
};
