/*
 * Works out each group's gain from three things: the blended snapshot volume, the sum of its named
 * levels, and its parents. BlendTo and Advance move the volumes, SetLevel changes the levels, and
 * both paths end in UpdateGains, which stores the result. GroupGain therefore only reads a stored
 * value, times that of the output mixer's group when there is one.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

float DecibelsToGain(float decibels) {
    // Written as a negation so that NaN also gives 0. Otherwise 0 dB is 1, -20 dB is 0.1 and +20
    // dB is 10.
    if (!(decibels > Mixer::Silence)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, Mixer::Loudest) / 20.0f);
}

int Mixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].name == name) return int(i);
    return -1;
}

int Mixer::FindSnapshot(std::string_view name) const {
    for (std::size_t i = 0; i < _snapshots.size(); ++i)
        if (_snapshots[i].name == name) return int(i);
    return -1;
}

void Mixer::BlendTo(int snapshot, float seconds) {
    if (snapshot < 0 || snapshot >= int(_snapshots.size())) return;
    _target = snapshot;
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i].from = _groups[i].now;
        _groups[i].to = _snapshots[snapshot].volumes[i];
    }
    _blendTime = std::max(seconds, 0.0f);
    _blendElapsed = 0;
    // Applies an instant blend now: with a time of 0 the fraction is 1 and the groups jump to the
    // target. With a longer time it is 0 and nothing moves yet.
    Advance(0);
}

void Mixer::Advance(float seconds) {
    if (_target >= 0 && _blendElapsed < _blendTime)
        _blendElapsed = std::min(_blendElapsed + seconds, _blendTime);
    // Straight lines in decibels, so a fade sounds even all the way down.
    float t = _blendTime > 0 ? _blendElapsed / _blendTime : 1.0f;
    // From 0 to -80 dB over 2 seconds, half a second in gives t = 0.25 and -20 dB.
    for (Group& g : _groups) g.now = g.from + (g.to - g.from) * t;
    UpdateGains();
}

bool Mixer::SetLevel(std::string_view parameter, float decibels) {
    bool found = false;
    for (Parameter& p : _parameters)
        if (p.name == parameter) {
            p.value = std::isnan(decibels) ? Silence : std::clamp(decibels, Silence, Loudest);
            found = true;
        }
    if (!found) return false;
    UpdateLevels();
    return true;
}

std::optional<float> Mixer::Level(std::string_view parameter) const {
    for (const Parameter& p : _parameters)
        if (p.name == parameter) return p.value;
    return std::nullopt;
}

float Mixer::GroupDecibels(int group) const {
    if (group < 0 || group >= int(_groups.size())) return 0;
    // Checked before adding, since a snapshot at -80 with a slider at +20 would otherwise come out
    // at an audible -60.
    if (_groups[group].muted || _groups[group].now <= Silence) return Silence;
    return std::clamp(_groups[group].now + _groups[group].levels, Silence, Loudest);
}

float Mixer::GroupGain(int group) const {
    if (group < 0 || group >= int(_groups.size())) return 1.0f;
    return _output ? _groups[group].gain * _output->GroupGain(_outputGroup) : _groups[group].gain;
}

bool Mixer::SetOutput(std::shared_ptr<const Mixer> mixer, int group) {
    // Follows the chain of outputs from the new mixer. Meeting this one means a circle, in which
    // GroupGain would recurse forever.
    for (const Mixer* m = mixer.get(); m; m = m->_output.get())
        if (m == this) return false;
    _output = std::move(mixer);
    _outputGroup = group;
    return true;
}

void Mixer::UpdateLevels() {
    for (Group& g : _groups) g.levels = 0, g.muted = false;
    for (const Parameter& p : _parameters) {
        // Several levels may act on one group: -6 and -4 add up to -10 dB.
        _groups[p.group].levels += p.value;
        _groups[p.group].muted |= p.value <= Silence;
    }
    UpdateGains();
}

void Mixer::UpdateGains() {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        float own = DecibelsToGain(GroupDecibels(int(i)));
        int parent = _groups[i].parent;
        // One pass is enough because a parent comes before its children, so its gain is already up
        // to date.
        _groups[i].gain = parent >= 0 ? own * _groups[parent].gain : own;
    }
}
