/*
 * Advances a clock, derives the phase from it and writes the ambient light each frame. Two presets
 * are evaluated at the same moment of the day: the active one and the target one. Zones change the
 * target through RegisterCollider and DeRegisterCollider, which restart the switch timer; OnFrame
 * blends across and then makes the target active. Listeners hear of phase changes through
 * onDayPhaseChanged.
 */
#include "hub/daynight/DayNightCycle.h"

#include <algorithm>

#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "platform/Material.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Time.h"

void DayNightCycle::Describe(Type<DayNightCycle>& type) {
    type.Base<Singleton<DayNightCycle>>();
    type.FIELD(outsidePreset).FIELD(insidePreset).FIELD(dayDuration).FIELD(dayPart).FIELD(currentTime);
    type.FIELD(startTime).FIELD(timePhase).FIELD(_activePreset).FIELD(_targetPreset).FIELD(currentCollider);
    type.FIELD(_presetSwitchDuration).FIELD(_presetSwitchTimer).FIELD(_newC).FIELD(_targetC);
    type.FIELD(_targetColor).FIELD(onDayPhaseChanged);
    type.ACTION(AdjustColorPreset);
}

namespace {
Color PhaseColor(const DayNightColorPreset& preset, DayNightCycle::DayPhase phase) {
    using P = DayNightCycle::DayPhase;
    switch (phase) {
        case P::Night:
            return preset.NightColor;
        case P::Morning:
            return preset.MorningColor;
        case P::Day:
            return preset.DayColor;
        case P::Evening:
            return preset.EveningColor;
    }
    return preset.DayColor;
}
}  // namespace

// A boundary belongs to the later phase: with part 25, time 25 is already Morning. Anything from
// 75 on is Evening, the day's last instant included.
DayNightCycle::DayPhase DayNightCycle::PhaseAt(float time, float part) {
    if (time < part) return DayPhase::Night;
    if (time < 2 * part) return DayPhase::Morning;
    if (time < 3 * part) return DayPhase::Day;
    return DayPhase::Evening;
}

DayNightCycle::DayPhase DayNightCycle::NextPhase(DayPhase phase) {
    return static_cast<DayPhase>((static_cast<int>(phase) + 1) % 4);
}

// glm::mix does not clamp, so progress has to stay within 0 to 1.
Color DayNightCycle::PresetColor(const DayNightColorPreset& preset, DayPhase phase, float progress) {
    return glm::mix(PhaseColor(preset, phase), PhaseColor(preset, NextPhase(phase)), progress);
}

Color DayNightCycle::ColorAt(const DayNightColorPreset& preset, float time, float part) {
    DayPhase phase = PhaseAt(time, part);
    // The phase's number times part is the phase's start. At time 30 with part 25 the phase is
    // Morning (1) and progress is (30 - 25) / 25 = 0.2, a fifth of the way to the day colour.
    float progress = part > 0 ? (time - static_cast<float>(phase) * part) / part : 0;
    return PresetColor(preset, phase, progress);
}

void DayNightCycle::OnCreate() {
    // Set before PhaseAt is called below, which needs the phase length to place the starting time.
    dayPart = dayDuration * 0.25f;
    _activePreset = outsidePreset;
    _targetPreset = outsidePreset;
    if (outsidePreset) _newC = _targetC = outsidePreset->DayColor;
    currentTime = startTime >= 0 ? std::min(startTime, dayDuration) : Random::Range(0.0f, dayDuration);
    // The phase the day starts in counts as entered, so listeners that look at start see it.
    timePhase = PhaseAt(currentTime, dayPart);
}

// Drops the subscribers, so a listener must subscribe again to hear later phases.
void DayNightCycle::OnDisabled() { onDayPhaseChanged.Clear(); }

void DayNightCycle::SwichPhase(DayPhase phase) {
    timePhase = phase;
    onDayPhaseChanged.Raise();
}

void DayNightCycle::OnFrame() {
    const Color ambient = RenderSettings::ambientLight;
    _targetColor = ambient;

    currentTime += Time::deltaTime;
    // The jump does not show: Evening at progress 1 has already reached the night colour that time
    // 0 starts from.
    if (currentTime > dayDuration) currentTime = 0;
    DayPhase phase = PhaseAt(currentTime, dayPart);
    // Raised before the light is written, so listeners still see the previous frame's ambient
    // colour.
    if (phase != timePhase) SwichPhase(phase);

    // Without presets the cycle keeps time for its listeners and leaves the light alone.
    if (!_activePreset || !_targetPreset) return;
    float progress = dayPart > 0 ? (currentTime - static_cast<float>(phase) * dayPart) / dayPart : 0;
    _newC = PresetColor(*_activePreset, phase, progress);
    _targetC = PresetColor(*_targetPreset, phase, progress);

    if (_presetSwitchTimer < _presetSwitchDuration) {
        _presetSwitchTimer += _presetSwitchDuration > 0 ? Time::deltaTime / _presetSwitchDuration : 1;
        float f = std::clamp(_presetSwitchTimer, 0.0f, 1.0f);
        // Target and active are equal after creation, or when a zone is left before its blend
        // ended. Both preset colours are then the same, so the blend starts from the light now
        // showing instead of jumping.
        _targetColor =
            _targetPreset == _activePreset ? glm::mix(ambient, _targetC, f) : glm::mix(_newC, _targetC, f);
    } else {
        _targetColor = _newC;
    }
    // Swapped only once the timer has run out. From the next frame on _newC comes from the new
    // preset, carrying on from the colour the blend reached.
    if (_targetPreset != _activePreset && _presetSwitchTimer >= _presetSwitchDuration)
        _activePreset = _targetPreset;

    RenderSettings::ambientLight = _targetColor;
}

// A zone's own preset wins over insidePreset, and no zone means outsidePreset. The timer restarts
// even if the choice is unchanged.
void DayNightCycle::AdjustColorPreset() {
    ColorTrigger* zone = currentCollider.Get();
    if (!zone)
        _targetPreset = outsidePreset;
    else
        _targetPreset = zone->optionalPreset ? zone->optionalPreset : insidePreset;
    _presetSwitchTimer = 0;
}

void DayNightCycle::RegisterCollider(ColorTrigger* coll) {
    if (!coll || currentCollider.Get() == coll) return;
    currentCollider = coll;
    AdjustColorPreset();
}

// With overlapping zones, entering B before leaving A makes B current; A's later exit does not
// match and leaves B's tint in place.
void DayNightCycle::DeRegisterCollider(ColorTrigger* coll) {
    if (!coll || currentCollider.Get() != coll) return;
    currentCollider.Reset();
    AdjustColorPreset();
}
