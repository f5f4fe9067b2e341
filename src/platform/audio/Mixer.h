#pragma once
// A tree of mixer groups. Each group has a volume in decibels that snapshots set, blended over a
// time; named levels (the settings sliders) add their decibels on top, so a slider never undoes a
// snapshot and a snapshot never undoes a slider. Either one at -80 dB silences the group whatever the
// other adds. A group's gain is its own times its parents'.
// The text format is described in docs/formats/audio.md.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// -80 dB and below is silence; 0 dB leaves the sound as it is.
float DecibelsToGain(float decibels);

class Mixer {
public:
    static constexpr float Silence = -80.0f;  // decibels
    static constexpr float Loudest = 20.0f;   // decibels

    /// Which clock blends follow: game time stops with the time scale, real time does not.
    enum class Clock { Game, Real };

    /// Parses a mixer description. Null with `error` set (naming the faulty entry) when malformed.
    static std::unique_ptr<Mixer> Parse(std::string_view yaml, std::string name, std::string& error);
    /// Reads and parses a file; logs and returns null when that fails.
    static std::unique_ptr<Mixer> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    Clock BlendClock() const { return _clock; }

    /// Index of a group or snapshot by name, or -1.
    int FindGroup(std::string_view name) const;
    int FindSnapshot(std::string_view name) const;
    int GroupCount() const { return int(_groups.size()); }
    const std::string& GroupName(int group) const { return _groups[group].name; }
    int GroupParent(int group) const { return _groups[group].parent; }
    const std::string& SnapshotName(int snapshot) const { return _snapshots[snapshot].name; }

    /// Blends every group from where it is now to the snapshot's volumes; 0 seconds or less is at once.
    /// A blend that starts during another starts from the levels reached so far.
    void BlendTo(int snapshot, float seconds);
    /// The snapshot last blended to, or -1 for the authored volumes.
    int CurrentSnapshot() const { return _target; }

    /// Sets a named level in decibels, clamped to -80..20. False when no level has that name.
    bool SetLevel(std::string_view parameter, float decibels);
    std::optional<float> Level(std::string_view parameter) const;

    /// Advances a running blend by `seconds` of the mixer's clock.
    void Advance(float seconds);

    /// A group's volume in decibels as snapshots and levels leave it, without its parents.
    float GroupDecibels(int group) const;
    /// Linear gain of a group, parents included (and the group this mixer sends to, if any); 1 for
    /// an index out of range (no group).
    float GroupGain(int group) const;

    /// "mixer#group" this mixer's sound goes on to, as written; empty for straight out.
    const std::string& OutputName() const { return _outputName; }
    /// Sends this mixer's sound through a group of another mixer. False, changing nothing, when that
    /// would send the sound round in a circle.
    bool SetOutput(std::shared_ptr<const Mixer> mixer, int group);

private:
    struct Group {
        std::string name;
        int parent = -1;  // always before the group itself
        float authored = 0;
        float from = 0, to = 0, now = 0;  // decibels of the running blend
        float levels = 0;                 // sum of the named levels on this group, decibels
        bool muted = false;               // a named level on it is at silence
        float gain = 1;                   // with parents
    };
    struct Parameter {
        std::string name;
        int group = -1;
        float value = 0;
    };
    struct Snapshot {
        std::string name;
        std::vector<float> volumes;  // one per group
    };
    friend class MixerReader;

    void UpdateLevels();
    void UpdateGains();

    std::string _name;
    Clock _clock = Clock::Game;
    std::string _outputName;
    std::shared_ptr<const Mixer> _output;
    int _outputGroup = -1;
    std::vector<Group> _groups;
    std::vector<Parameter> _parameters;
    std::vector<Snapshot> _snapshots;
    int _target = -1;
    float _blendTime = 0, _blendElapsed = 0;
};

/// Where a source's sound goes: a group of a mixer, or straight out when empty.
struct MixerOutput {
    std::shared_ptr<const Mixer> mixer;
    int group = -1;
    float Gain() const { return mixer ? mixer->GroupGain(group) : 1.0f; }
};
