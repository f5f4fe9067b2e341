/*
 * Each frame eases a lean towards the wind's clamped across speed, then adds a sine sway and the
 * rest angle taken at creation.
 */
#include "hub/weather/WindSway.h"

#include <algorithm>
#include <cmath>

#include "hub/weather/WeatherData.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void WindSway::Describe(Type<WindSway>& type) {
    type.FIELD(degreesPerSpeed).FIELD(maxDegrees).FIELD(swayDegrees).FIELD(swayPeriod).FIELD(response);
    type.FIELD(particles).FIELD(_lean).FIELD(_phase);
}

void WindSway::OnCreate() {
    _restDegrees = Object().LocalEuler().z;
    // A random start keeps neighbours from swaying in step.
    _phase = Random::Range(0.0f, swayPeriod);
    if (ParticleSystem* p = particles.Get()) _restDirection = p->direction;
}

void WindSway::OnFrame() {
    Vec2 wind{0};
    if (!WeatherData::IsClosed())
        if (WeatherData* weather = WeatherData::Instance()) wind = weather->WindVelocity();
    // Leaning right is a turn clockwise, which is negative about the view axis.
    float target = std::clamp(-wind.x * degreesPerSpeed, -maxDegrees, maxDegrees);
    // Capped at 1 so a long frame lands on the target without overshooting; 0.1 s at response 1.5
    // closes 15% of the gap.
    float k = std::min(1.0f, response * Time::deltaTime);
    _lean += (target - _lean) * k;
    _phase += Time::deltaTime;
    float sway = swayPeriod > 0 ? swayDegrees * std::sin(_phase / swayPeriod * 6.2831853f) : 0;
    Object().SetLocalEuler(Vec3(0, 0, _restDegrees + _lean + sway));
    if (ParticleSystem* p = particles.Get()) {
        // Built from the rest direction, so the push does not add up over frames.
        Vec3 d = _restDirection + Vec3(wind.x, wind.y, 0) * 0.15f;
        // A zero vector has no direction, so the last one stays.
        if (glm::length(d) > 0) p->direction = glm::normalize(d);
    }
}
