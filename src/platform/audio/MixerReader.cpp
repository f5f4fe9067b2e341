// The mixer's text format; see docs/formats/audio.md.
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/audio/Mixer.h"

// Fills an empty Mixer from parsed YAML, as the friend that may write its private fields. Each
// step returns false through Fail at the first fault, which leaves the message in `error` and a
// half-filled mixer that Mixer::Parse throws away. It keeps the rules Mixer's arithmetic depends
// on: parents come before children, each level names a real group, and each snapshot has one
// volume per group.
class MixerReader {
public:
    MixerReader(Mixer& mixer, std::string& error) : _mixer(mixer), _error(error) {}

    bool Read(const YAML::Node& root) {
        if (!root.IsMap()) return Fail("a mixer is a map with groups, levels and snapshots");
        // Unknown keys are refused, so a misspelt "snapshot" is an error instead of being quietly
        // left out.
        for (const auto& entry : root) {
            std::string key = entry.first.as<std::string>();
            if (key != "clock" && key != "output" && key != "groups" && key != "levels" && key != "snapshots")
                return Fail("unknown entry '" + key + "'");
        }
        if (const YAML::Node clock = root["clock"]) {
            std::string value = clock.IsScalar() ? clock.as<std::string>() : "";
            if (value == "game")
                _mixer._clock = Mixer::Clock::Game;
            else if (value == "real")
                _mixer._clock = Mixer::Clock::Real;
            else
                return Fail("clock is 'game' or 'real'");
        }
        if (const YAML::Node output = root["output"]) {
            std::string value = output.IsScalar() ? output.as<std::string>() : "";
            // Both sides of the '#' must be there: "music#" and "#Drums" are refused. An empty
            // value already fails the first test, so front() and back() are not called on it.
            // Whether the other mixer exists is found out only when the asset is loaded.
            if (value.find('#') == std::string::npos || value.front() == '#' || value.back() == '#')
                return Fail("output names a group of another mixer: mixer#group");
            _mixer._outputName = value;
        }
        const YAML::Node groups = root["groups"];
        if (!groups || !groups.IsMap() || groups.size() == 0) return Fail("a mixer needs at least one group");
        // Groups come first whatever their order in the text, since levels and snapshots look them
        // up by name and index.
        if (!ReadGroups(groups, -1)) return false;
        if (const YAML::Node levels = root["levels"]; levels && !ReadLevels(levels)) return false;
        if (const YAML::Node snapshots = root["snapshots"]; snapshots && !ReadSnapshots(snapshots))
            return false;
        // Starts as a finished blend at the authored volumes, so Advance changes nothing until a
        // snapshot is chosen.
        for (auto& g : _mixer._groups) g.from = g.to = g.now = g.authored;
        // Adds up the levels' starting values and works out the gains, without which each group
        // would keep its default gain of 1.
        _mixer.UpdateLevels();
        return true;
    }

private:
    // Returns false so that a caller can report and leave in one statement.
    bool Fail(std::string what) {
        _error = std::move(what);
        return false;
    }

    // `where` names the entry for the message. `out` may already be overwritten when this fails,
    // so the caller has to give up on the whole mixer.
    bool Decibels(const YAML::Node& node, const std::string& where, float& out) {
        try {
            out = node.as<float>();
        } catch (const YAML::Exception&) {
            return Fail(where + " is not a number of decibels");
        }
        // The negated test also refuses NaN, which YAML can write as a number and which no
        // comparison would catch the other way round.
        if (!(out >= Mixer::Silence && out <= Mixer::Loudest)) return Fail(where + " is outside -80..20 dB");
        return true;
    }

    // Goes depth first and stores a group before those under it. Master holding Music and Effects,
    // with Steps under Effects, becomes 0, 1, 2 and 3, with parents -1, 0, 0 and 2;
    // Mixer::UpdateGains needs that order.
    bool ReadGroups(const YAML::Node& groups, int parent) {
        if (!groups.IsMap()) return Fail("the groups under a group are a map of names");
        for (const auto& entry : groups) {
            std::string name = entry.first.as<std::string>();
            // Names are unique in the whole tree, not just among siblings, because levels,
            // snapshots and "mixer#group" give a name without its parents.
            if (_mixer.FindGroup(name) >= 0) return Fail("group '" + name + "' appears twice");
            Mixer::Group group;
            group.name = name;
            group.parent = parent;
            const YAML::Node& body = entry.second;
            // A name with nothing after it is a plain group at 0 dB.
            if (!body.IsNull() && !body.IsMap()) return Fail("group '" + name + "' is not a map");
            if (body.IsMap())
                for (const auto& field : body) {
                    std::string key = field.first.as<std::string>();
                    if (key != "volume" && key != "groups")
                        return Fail("unknown entry '" + key + "' in group '" + name + "'");
                }
            if (body.IsMap() && body["volume"] &&
                !Decibels(body["volume"], "the volume of '" + name + "'", group.authored))
                return false;
            // The children get an index, not a reference, since adding them can move the vector's
            // elements.
            int index = int(_mixer._groups.size());
            _mixer._groups.push_back(group);
            if (body.IsMap() && body["groups"] && !ReadGroups(body["groups"], index)) return false;
        }
        return true;
    }

    // A level is written either as just the name of its group, starting at 0 dB, or as a map with
    // `group` and an optional `value`.
    bool ReadLevels(const YAML::Node& levels) {
        if (!levels.IsMap()) return Fail("levels are a map of names");
        for (const auto& entry : levels) {
            Mixer::Parameter p;
            p.name = entry.first.as<std::string>();
            for (const auto& other : _mixer._parameters)
                if (other.name == p.name) return Fail("level '" + p.name + "' appears twice");
            std::string group;
            const YAML::Node& body = entry.second;
            if (body.IsScalar()) {
                group = body.as<std::string>();
            } else if (body.IsMap()) {
                for (const auto& field : body) {
                    std::string key = field.first.as<std::string>();
                    if (key != "group" && key != "value")
                        return Fail("unknown entry '" + key + "' in level '" + p.name + "'");
                }
                if (body["group"]) group = body["group"].as<std::string>();
                if (body["value"] && !Decibels(body["value"], "the value of level '" + p.name + "'", p.value))
                    return false;
            }
            // Every stored level has a valid group index, which Mixer::UpdateLevels uses without
            // checking.
            p.group = _mixer.FindGroup(group);
            if (p.group < 0) return Fail("level '" + p.name + "' names no group of this mixer");
            _mixer._parameters.push_back(p);
        }
        return true;
    }

    // The volumes are stored by group index, in the same order as the groups, and Mixer::BlendTo
    // reads them that way. Groups must therefore all be known by now.
    bool ReadSnapshots(const YAML::Node& snapshots) {
        if (!snapshots.IsMap()) return Fail("snapshots are a map of names");
        for (const auto& entry : snapshots) {
            Mixer::Snapshot s;
            s.name = entry.first.as<std::string>();
            if (_mixer.FindSnapshot(s.name) >= 0) return Fail("snapshot '" + s.name + "' appears twice");
            // A group the snapshot leaves out goes back to its authored volume.
            for (const auto& g : _mixer._groups) s.volumes.push_back(g.authored);
            const YAML::Node& body = entry.second;
            if (!body.IsNull() && !body.IsMap()) return Fail("snapshot '" + s.name + "' is not a map");
            if (body.IsMap())
                for (const auto& field : body) {
                    std::string group = field.first.as<std::string>();
                    int index = _mixer.FindGroup(group);
                    if (index < 0) return Fail("snapshot '" + s.name + "' names no group '" + group + "'");
                    // Overwrites the authored volume put there above. With groups at 0, -6 and -3
                    // dB, a snapshot that sets only the second to -20 holds 0, -20 and -3.
                    if (!Decibels(field.second, "'" + group + "' in snapshot '" + s.name + "'",
                                  s.volumes[index]))
                        return false;
                }
            // Added only once complete, so its index is its place in the text, counted from 0.
            _mixer._snapshots.push_back(std::move(s));
        }
        return true;
    }

    Mixer& _mixer;
    std::string& _error;
};

std::unique_ptr<Mixer> Mixer::Parse(std::string_view yaml, std::string name, std::string& error) {
    auto mixer = std::unique_ptr<Mixer>(new Mixer());
    mixer->_name = std::move(name);
    // yaml-cpp throws both for broken syntax and for a value of the wrong kind, such as a list
    // used as a name; either becomes a message in `error` and a null result.
    try {
        if (!MixerReader(*mixer, error).Read(YAML::Load(std::string(yaml)))) return nullptr;
    } catch (const YAML::Exception& e) {
        error = e.what();
        return nullptr;
    }
    return mixer;
}

std::unique_ptr<Mixer> Mixer::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("audio: cannot open mixer {}", path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Turns "audio/music.mixer.yaml" into "music". With no slash, npos + 1 wraps to 0 and the
    // whole path is taken as the file name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // Cuts at the first dot, so a name that has dots of its own keeps only the part before them.
    name = name.substr(0, name.find('.'));
    std::string error;
    auto mixer = Parse(text.str(), name, error);
    if (!mixer) Log::Error("audio: mixer {}: {}", path, error);
    return mixer;
}
