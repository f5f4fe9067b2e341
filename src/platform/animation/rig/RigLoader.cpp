#include "platform/animation/rig/RigLoader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

namespace {
class RigReader {
public:
    // An empty `spriteExists` turns the sprite check off.
    RigReader(std::string fileName, std::function<bool(std::string_view)> spriteExists)
        : _file(std::move(fileName)), _spriteExists(std::move(spriteExists)) {
        _data = std::make_shared<RigData>();
        _data->name = _file;
    }

    void Read(std::string_view text) {
        YAML::Node loaded;
        try {
            loaded = YAML::Load(std::string(text));
        } catch (const YAML::Exception& e) {
            // The parser counts lines from 0, hence the + 1. Without a tree there is nothing more
            // to check, so this is the one problem reported.
            _problems.push_back(fmt::format("{}:{}: {}", _file, e.mark.line + 1, e.msg));
            return;
        }
        // Read through a const node: indexing a mutable one would add the keys it looks for.
        const YAML::Node root = loaded;
        // Empty text loads as a null node and ends here as well.
        if (!root.IsMap()) {
            Problem(root, "a rig is a map with bones, slots, skins and clips");
            return;
        }
        Keys(root, {"atlas", "material", "bones", "slots", "skins", "clips", "mix"});
        _data->atlas = Text(root, "atlas", false);
        _data->material = Text(root, "material", false);
        // The order matters: slots name bones, skins name slots, clips name bones, slots and skin
        // attachments, and mix pairs name clips. Slot defaults name attachments, so they can be
        // checked only after the skins.
        ReadBones(root["bones"], root);
        ReadSlots(root["slots"]);
        ReadSkins(root["skins"]);
        CheckSlotDefaults(root["slots"]);
        ReadClips(root["clips"]);
        ReadMix(root["mix"]);
        // Comes last because it needs the final bone and slot counts to note which channels each
        // clip keys.
        _data->Finish();
    }

    std::vector<std::string>& Problems() { return _problems; }
    std::shared_ptr<RigData> Data() { return _data; }

private:
    template <class... A>
    void Problem(const YAML::Node& at, fmt::format_string<A...> f, A&&... a) {
        int line = 0;
        try {
            line = at.Mark().line + 1;
        } catch (const YAML::Exception&) {
        }
        _problems.push_back(fmt::format("{}:{}: {}", _file, line, fmt::format(f, std::forward<A>(a)...)));
    }

    // Flags misspelt keys, which would otherwise be silently ignored.
    void Keys(const YAML::Node& map, std::initializer_list<std::string_view> allowed) {
        // A node of another shape is left to the caller, which reports it in its own words.
        if (!map.IsMap()) return;
        for (auto it = map.begin(); it != map.end(); ++it) {
            std::string key = it->first.Scalar();
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Problem(it->first, "unknown key '{}'", key);
        }
    }

    // On failure `out` is left as it was, which lets callers pass in a fallback or a marker value.
    bool Number(const YAML::Node& node, float& out) {
        if (!node.IsScalar()) {
            Problem(node, "expected a number");
            return false;
        }
        std::istringstream in(node.Scalar());
        // The classic locale keeps the decimal point a point whatever the program's locale is.
        in.imbue(std::locale::classic());
        double value;
        // The whole scalar must be used up: "1.5" passes, while "12px" stops at the p and is
        // refused.
        if (!(in >> value) || !in.eof() || !std::isfinite(value)) {
            Problem(node, "expected a number, not '{}'", node.Scalar());
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }

    float NumberOr(const YAML::Node& map, const char* key, float fallback) {
        float value = fallback;
        // A key that is present but malformed is reported and still gives the fallback.
        if (YAML::Node node = map[key]) Number(node, value);
        return value;
    }

    // [x, y]; where `uniform` is set a single number stands for both.
    bool Pair(const YAML::Node& node, Vec2& out, bool uniform = false) {
        // A single 2 becomes (2, 2), which lets a scale be written as one number.
        if (uniform && node.IsScalar()) {
            float v;
            if (!Number(node, v)) return false;
            out = Vec2(v);
            return true;
        }
        if (!node.IsSequence() || node.size() != 2) {
            Problem(node, "{}", uniform ? "expected a number or [x, y]" : "expected [x, y]");
            return false;
        }
        // Read into a local first, so a bad second number does not leave `out` half changed.
        Vec2 v;
        if (!Number(node[0], v.x) || !Number(node[1], v.y)) return false;
        out = v;
        return true;
    }

    Vec2 PairOr(const YAML::Node& map, const char* key, Vec2 fallback, bool uniform = false) {
        // `fallback` is a copy that doubles as the result: Pair overwrites it only when the whole
        // pair is good.
        if (YAML::Node node = map[key]) Pair(node, fallback, uniform);
        return fallback;
    }

    bool Hex(const YAML::Node& node, Color& out) {
        std::string text = node.IsScalar() ? node.Scalar() : std::string();
        std::string_view digits = text;
        // The # is optional. Written without quotes after a space, though, it starts a YAML
        // comment, so the value arrives as null and is refused below.
        if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
        // Six digits or eight with alpha; a short form such as "#fff" has three and is refused.
        bool ok = digits.size() == 6 || digits.size() == 8;
        for (char c : digits) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
        if (!ok) {
            Problem(node, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return false;
        }
        out = Colors::Hex(text);
        return true;
    }

    std::string Text(const YAML::Node& map, const char* key, bool required) {
        YAML::Node node = map[key];
        if (!node) {
            if (required) Problem(map, "'{}' is missing", key);
            return {};
        }
        // A value of ~ counts as an empty name, which for an attachment means showing nothing.
        if (node.IsNull()) return {};
        if (!node.IsScalar()) {
            Problem(node, "'{}' must be a name", key);
            return {};
        }
        return node.Scalar();
    }

    void ReadBones(const YAML::Node& list, const YAML::Node& root) {
        if (!list || !list.IsSequence() || list.size() == 0) {
            Problem(list ? list : root, "a rig needs a list of bones");
            return;
        }
        for (const YAML::Node& node : list) {
            if (!node.IsMap()) {
                Problem(node, "a bone is a map");
                continue;
            }
            Keys(node, {"name", "parent", "at", "rotation", "scale", "length"});
            RigBoneData bone;
            bone.name = Text(node, "name", true);
            if (bone.name.empty()) continue;
            // A duplicate is reported and still added, so reading goes on and later problems come
            // to light too. Lookups by name keep finding the first.
            if (_data->FindBone(bone.name) >= 0) Problem(node["name"], "a second bone named '{}'", bone.name);
            std::string parent = Text(node, "parent", false);
            if (!parent.empty()) {
                // Searches only the bones read so far. A parent's index is thus always lower than
                // its child's, which lets a pose compute world transforms in one pass; a bone
                // cannot be its own parent or sit in a loop.
                bone.parent = _data->FindBone(parent);
                if (bone.parent < 0) Problem(node["parent"], "no bone '{}' above this one", parent);
            } else if (!_data->bones.empty()) {
                // Together with the lookup above this leaves a rig without problems exactly one
                // root, at index 0.
                Problem(node, "only the first bone may go without a parent");
            }
            bone.position = PairOr(node, "at", Vec2(0));
            bone.rotation = NumberOr(node, "rotation", 0);
            bone.scale = PairOr(node, "scale", Vec2(1), true);
            bone.length = NumberOr(node, "length", 0);
            _data->bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const YAML::Node& list) {
        if (!list) return;
        if (!list.IsSequence()) {
            Problem(list, "slots are a list, back to front");
            return;
        }
        // List order becomes slot index, and so the draw order, back to front.
        for (const YAML::Node& node : list) {
            if (!node.IsMap()) {
                Problem(node, "a slot is a map");
                continue;
            }
            Keys(node, {"name", "bone", "color", "attachment", "blend"});
            RigSlotData slot;
            slot.name = Text(node, "name", true);
            if (slot.name.empty()) continue;
            if (_data->FindSlot(slot.name) >= 0) Problem(node["name"], "a second slot named '{}'", slot.name);
            std::string bone = Text(node, "bone", true);
            slot.bone = _data->FindBone(bone);
            if (slot.bone < 0) {
                if (!bone.empty()) Problem(node["bone"], "no bone '{}'", bone);
                // Bone 0 stands in so that the index stays usable while reading goes on. An absent
                // `bone` key was reported by Text already, which is why the message above needs a
                // name.
                slot.bone = 0;
            }
            if (YAML::Node color = node["color"]) Hex(color, slot.color);
            slot.attachment = Text(node, "attachment", false);
            std::string blend = Text(node, "blend", false);
            if (blend == "additive")
                slot.blend = RigBlendMode::Additive;
            else if (blend == "multiply")
                slot.blend = RigBlendMode::Multiply;
            else if (!blend.empty() && blend != "normal")
                Problem(node["blend"], "blend is normal, additive or multiply");
            _data->slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const YAML::Node& map) {
        if (!map) return;
        if (!map.IsMap()) {
            Problem(map, "skins are a map from skin name to slots");
            return;
        }
        for (auto skinIt = map.begin(); skinIt != map.end(); ++skinIt) {
            std::string skinName = skinIt->first.Scalar();
            if (_data->FindSkin(skinName)) Problem(skinIt->first, "a second skin named '{}'", skinName);
            auto skin = std::make_shared<RigSkin>(skinName);
            // Copies: the iterators hand out temporaries, which a reference would outlive.
            const YAML::Node slots = skinIt->second;
            if (!slots.IsMap()) {
                if (!slots.IsNull()) Problem(slots, "a skin is a map from slot name to attachments");
                // The skin is kept though it has no attachments, so its name can be found. A null
                // body is allowed and makes an empty skin.
                _data->skins.push_back(skin);
                continue;
            }
            for (auto slotIt = slots.begin(); slotIt != slots.end(); ++slotIt) {
                std::string slotName = slotIt->first.Scalar();
                // Attachments are stored under the slot's index, so slots must have been read
                // before skins.
                int slot = _data->FindSlot(slotName);
                if (slot < 0) {
                    Problem(slotIt->first, "skin '{}' names no slot '{}'", skinName, slotName);
                    continue;
                }
                const YAML::Node attachments = slotIt->second;
                if (!attachments.IsMap()) {
                    Problem(attachments, "a slot's attachments are a map from name to attachment");
                    continue;
                }
                for (auto it = attachments.begin(); it != attachments.end(); ++it)
                    skin->Set(slot, it->first.Scalar(), ReadAttachment(it->first.Scalar(), it->second));
            }
            // Added only once filled, because the list holds skins as const.
            _data->skins.push_back(skin);
        }
    }

    RigAttachment ReadAttachment(const std::string& name, const YAML::Node& node) {
        RigAttachment attachment;
        // The attachment's own name serves as its sprite name unless a `sprite` key below gives
        // another.
        attachment.sprite = name;
        if (!node.IsMap()) {
            if (!node.IsNull()) Problem(node, "an attachment is a map");
            return attachment;
        }
        std::string type = Text(node, "type", false);
        // The kind decides which keys are allowed: `size` on a mesh or `uvs` on a region is
        // reported as unknown.
        if (type == "mesh") {
            attachment.kind = RigAttachment::Kind::Mesh;
            Keys(node, {"type", "sprite", "material", "color", "vertices", "uvs", "triangles"});
        } else {
            // An unknown type is reported and then read as a region.
            if (!type.empty() && type != "region")
                Problem(node["type"], "an attachment is a region or a mesh");
            Keys(node, {"type", "sprite", "material", "color", "at", "rotation", "size", "scale"});
        }
        if (std::string sprite = Text(node, "sprite", false); !sprite.empty()) attachment.sprite = sprite;
        attachment.material = Text(node, "material", false);
        if (YAML::Node color = node["color"]) Hex(color, attachment.color);
        // Runs only when the caller supplied a sprite lookup. The problem points at the `sprite`
        // key, or at the whole attachment when the name was taken from its key.
        if (_spriteExists && !_spriteExists(attachment.sprite))
            Problem(node["sprite"] ? node["sprite"] : node, "no sprite '{}' in the atlas", attachment.sprite);
        if (attachment.kind == RigAttachment::Kind::Region) {
            attachment.offset = PairOr(node, "at", Vec2(0));
            attachment.rotation = NumberOr(node, "rotation", 0);
            // Unlike the position, rotation and scale, the size has no fallback and must be given.
            if (YAML::Node size = node["size"])
                Pair(size, attachment.size);
            else
                Problem(node, "a region needs a size");
            attachment.scale = PairOr(node, "scale", Vec2(1), true);
        } else {
            ReadMesh(node, attachment);
        }
        return attachment;
    }

    void ReadMesh(const YAML::Node& node, RigAttachment& mesh) {
        auto points = [&](const char* key, std::vector<Vec2>& out) {
            YAML::Node list = node[key];
            if (!list || !list.IsSequence()) {
                Problem(list ? list : node, "a mesh needs a list of {}", key);
                return;
            }
            // A malformed point is reported and kept as (0, 0), so the points after it keep their
            // indices and the counts of vertices and uvs still compare properly.
            for (const YAML::Node& item : list) {
                Vec2 p(0);
                Pair(item, p);
                out.push_back(p);
            }
        };
        points("vertices", mesh.vertices);
        // Triangle corners are stored in 16 bits, and the draw list holds no more than this many
        // vertices either.
        if (mesh.vertices.size() > 65535) Problem(node["vertices"], "a mesh has at most 65535 vertices");
        points("uvs", mesh.uvs);
        if (mesh.uvs.size() != mesh.vertices.size())
            Problem(node["uvs"] ? node["uvs"] : node, "{} uvs for {} vertices", mesh.uvs.size(),
                    mesh.vertices.size());
        YAML::Node triangles = node["triangles"];
        if (!triangles || !triangles.IsSequence() || triangles.size() % 3 != 0 || triangles.size() == 0) {
            Problem(triangles ? triangles : node, "a mesh needs triangles, three vertex indices each");
            return;
        }
        for (const YAML::Node& item : triangles) {
            // Starts at -1 so that an entry that is not a number also fails the range test below.
            float index = -1;
            Number(item, index);
            // With 4 vertices, 0 to 3 pass, while 4, -1 and 1.5 are refused. A float holds whole
            // numbers of this size exactly.
            if (index < 0 || index >= static_cast<float>(mesh.vertices.size()) ||
                index != std::floor(index)) {
                Problem(item, "a triangle corner must be a vertex index below {}", mesh.vertices.size());
                // Vertex 0 stands in to keep the corners in groups of three.
                index = 0;
            }
            mesh.triangles.push_back(static_cast<std::uint16_t>(index));
        }
    }

    // Any skin will do, since which skin a figure wears is not known while the file is read.
    bool SomeSkinHas(int slot, std::string_view name) const {
        for (const auto& skin : _data->skins)
            if (skin->Find(slot, name)) return true;
        return false;
    }

    // A second pass over the slot list, because skins are read after slots. It goes back to the
    // YAML nodes to give the line of the attachment.
    void CheckSlotDefaults(const YAML::Node& list) {
        if (!list || !list.IsSequence()) return;
        for (const YAML::Node& node : list) {
            if (!node.IsMap() || !node["attachment"] || !node["name"]) continue;
            // Looked up by name, not by position: entries skipped in ReadSlots make list positions
            // and slot indices differ.
            int slot = _data->FindSlot(node["name"].Scalar());
            if (slot < 0) continue;
            const std::string& name = _data->slots[slot].attachment;
            if (!name.empty() && !SomeSkinHas(slot, name))
                Problem(node["attachment"], "no skin has an attachment '{}' in slot '{}'", name,
                        _data->slots[slot].name);
        }
    }

    bool Curve(const YAML::Node& node, RigCurve& out) {
        if (node.IsScalar() && node.Scalar() == "linear") return out = RigCurve::Linear(), true;
        if (node.IsScalar() && node.Scalar() == "stepped") return out = RigCurve::Stepped(), true;
        if (node.IsSequence() && node.size() == 4) {
            float v[4];
            for (int i = 0; i < 4; ++i)
                if (!Number(node[i], v[i])) return false;
            // Bezier clamps both x values to 0..1, so handles outside that range are accepted
            // here; y may overshoot.
            out = RigCurve::Bezier(v[0], v[1], v[2], v[3]);
            return true;
        }
        Problem(node, "a curve is linear, stepped or [x1, y1, x2, y2]");
        return false;
    }

    // Reads a list of keys in time order; `value` reads one key's value.
    template <class V, class ReadValue>
    std::vector<RigKey<V>> ReadKeys(const YAML::Node& list, ReadValue value) {
        std::vector<RigKey<V>> keys;
        if (!list.IsSequence() || list.size() == 0) {
            // The doubled braces are format escapes and print as single ones.
            Problem(list, "keys are a list of {{time, value}}");
            return keys;
        }
        for (const YAML::Node& node : list) {
            if (!node.IsMap()) {
                Problem(node, "a key is a map {{time, value}}");
                continue;
            }
            Keys(node, {"time", "value", "curve"});
            RigKey<V> key;
            if (!node["time"]) Problem(node, "a key needs a time");
            key.time = NumberOr(node, "time", 0);
            if (key.time < 0) Problem(node["time"], "a key's time is 0 or more");
            // Sampling does a binary search, so keys out of order are a problem and are not sorted
            // here. Equal times are allowed and make a jump: with keys at 0, 1 and 1, a time just
            // under 1 lies between the first two, and time 1 takes the last.
            if (!keys.empty() && key.time < keys.back().time)
                Problem(node["time"], "keys must run forward in time ({} after {})", key.time,
                        keys.back().time);
            if (!node["value"])
                Problem(node, "a key needs a value");
            else
                value(node["value"], key.value);
            if (YAML::Node curve = node["curve"]) Curve(curve, key.curve);
            // Added even when part of it was bad, so the next key is still compared with this
            // one's time.
            keys.push_back(std::move(key));
        }
        return keys;
    }

    void ReadClips(const YAML::Node& map) {
        if (!map) return;
        if (!map.IsMap()) {
            Problem(map, "clips are a map from clip name to clip");
            return;
        }
        for (auto it = map.begin(); it != map.end(); ++it) {
            RigClip clip;
            clip.name = it->first.Scalar();
            // The clip is not in the list yet, so a match can only be an earlier one.
            if (_data->FindClip(clip.name)) Problem(it->first, "a second clip named '{}'", clip.name);
            const YAML::Node node = it->second;
            if (!node.IsMap()) {
                Problem(node, "a clip is a map of bones, slots and events");
                continue;
            }
            Keys(node, {"duration", "bones", "slots", "events"});
            // Left out, it is 0 here, and RigClip::Finish raises it to the time of the last key or
            // event.
            clip.duration = NumberOr(node, "duration", 0);
            ReadBoneKeys(clip, node["bones"]);
            ReadSlotKeys(clip, node["slots"]);
            ReadEvents(clip, node["events"]);
            _data->clips.push_back(std::move(clip));
        }
    }

    void ReadBoneKeys(RigClip& clip, const YAML::Node& map) {
        if (!map) return;
        if (!map.IsMap()) {
            Problem(map, "a clip's bones are a map from bone name to keys");
            return;
        }
        for (auto it = map.begin(); it != map.end(); ++it) {
            std::string name = it->first.Scalar();
            RigBoneKeys keys;
            // Clips refer to bones by index from here on; the name is needed only for messages.
            keys.bone = _data->FindBone(name);
            if (keys.bone < 0) {
                Problem(it->first, "clip '{}' names no bone '{}'", clip.name, name);
                continue;
            }
            const YAML::Node node = it->second;
            if (!node.IsMap()) {
                Problem(node, "a bone's keys are a map of rotate, translate and scale");
                continue;
            }
            Keys(node, {"rotate", "translate", "scale"});
            // A channel that is absent keeps an empty key list, and the clip then leaves that part
            // of the bone alone.
            if (YAML::Node list = node["rotate"])
                keys.rotate = ReadKeys<float>(list, [&](const YAML::Node& v, float& out) { Number(v, out); });
            if (YAML::Node list = node["translate"])
                keys.translate = ReadKeys<Vec2>(list, [&](const YAML::Node& v, Vec2& out) { Pair(v, out); });
            // Scale keys take a single number for both axes, as the bone's own scale does;
            // translation keys need a pair.
            if (YAML::Node list = node["scale"])
                keys.scale =
                    ReadKeys<Vec2>(list, [&](const YAML::Node& v, Vec2& out) { Pair(v, out, true); });
            clip.bones.push_back(std::move(keys));
        }
    }

    void ReadSlotKeys(RigClip& clip, const YAML::Node& map) {
        if (!map) return;
        if (!map.IsMap()) {
            Problem(map, "a clip's slots are a map from slot name to keys");
            return;
        }
        for (auto it = map.begin(); it != map.end(); ++it) {
            std::string name = it->first.Scalar();
            RigSlotKeys keys;
            keys.slot = _data->FindSlot(name);
            if (keys.slot < 0) {
                Problem(it->first, "clip '{}' names no slot '{}'", clip.name, name);
                continue;
            }
            const YAML::Node node = it->second;
            if (!node.IsMap()) {
                Problem(node, "a slot's keys are a map of attachment and color");
                continue;
            }
            Keys(node, {"attachment", "color"});
            if (YAML::Node list = node["attachment"]) {
                keys.attachment = ReadKeys<std::string>(list, [&](const YAML::Node& v, std::string& out) {
                    // An empty name stays in the key and hides the slot's attachment from that
                    // time on.
                    if (v.IsNull()) return;
                    if (!v.IsScalar())
                        return Problem(v, "an attachment key names an attachment, or ~ for none");
                    out = v.Scalar();
                    // Needs the skins, which is why they are read before the clips.
                    if (!SomeSkinHas(keys.slot, out))
                        Problem(v, "no skin has an attachment '{}' in slot '{}'", out, name);
                });
            }
            if (YAML::Node list = node["color"])
                keys.color = ReadKeys<Color>(list, [&](const YAML::Node& v, Color& out) { Hex(v, out); });
            clip.slots.push_back(std::move(keys));
        }
    }

    void ReadEvents(RigClip& clip, const YAML::Node& list) {
        if (!list) return;
        if (!list.IsSequence()) {
            Problem(list, "events are a list of {{time, name}}");
            return;
        }
        // Events may be listed in any order, since RigClip::Finish sorts them by time.
        for (const YAML::Node& node : list) {
            if (!node.IsMap()) {
                Problem(node, "an event is a map {{time, name}}");
                continue;
            }
            Keys(node, {"time", "name", "int", "float", "string"});
            RigEvent event;
            event.time = NumberOr(node, "time", 0);
            if (event.time < 0) Problem(node["time"], "an event's time is 0 or more");
            event.name = Text(node, "name", true);
            float whole = NumberOr(node, "int", 0);
            // Read as a float like other numbers, so a fraction has to be caught here: 2 and -3
            // pass, 2.5 does not.
            if (whole != std::floor(whole) || std::abs(whole) > 1e9f)
                Problem(node["int"], "expected a whole number");
            event.intValue = static_cast<int>(whole);
            event.floatValue = NumberOr(node, "float", 0);
            event.text = Text(node, "string", false);
            clip.events.push_back(std::move(event));
        }
    }

    void ReadMix(const YAML::Node& map) {
        if (!map) return;
        if (!map.IsMap()) {
            Problem(map, "mix is a map of default and pairs");
            return;
        }
        Keys(map, {"default", "pairs"});
        // A negative time counts as 0, which means no blending.
        _data->defaultMix = std::max(NumberOr(map, "default", 0), 0.0f);
        YAML::Node pairs = map["pairs"];
        if (!pairs) return;
        if (!pairs.IsSequence()) {
            Problem(pairs, "mix pairs are a list of {{from, to, duration}}");
            return;
        }
        for (const YAML::Node& node : pairs) {
            if (!node.IsMap()) {
                Problem(node, "a mix pair is a map {{from, to, duration}}");
                continue;
            }
            Keys(node, {"from", "to", "duration"});
            RigData::Mix mix;
            mix.from = Text(node, "from", true);
            mix.to = Text(node, "to", true);
            for (const char* key : {"from", "to"}) {
                // The first letter tells the two keys apart, so the problem can point at the one
                // that names an unknown clip.
                const std::string& clip = key[0] == 'f' ? mix.from : mix.to;
                if (!clip.empty() && !_data->FindClip(clip)) Problem(node[key], "no clip '{}'", clip);
            }
            mix.duration = std::max(NumberOr(node, "duration", 0), 0.0f);
            // Repeated pairs are all kept, and MixDuration uses the first.
            _data->mixes.push_back(std::move(mix));
        }
    }

    std::string _file;
    std::function<bool(std::string_view)> _spriteExists;
    std::shared_ptr<RigData> _data;
    // In the order found, which follows the order of the sections in Read and not always that of
    // the lines in the file.
    std::vector<std::string> _problems;
};
}  // namespace

std::shared_ptr<const RigData> LoadRig(std::string_view text, const std::string& fileName) {
    // No sprite lookup is passed, so a sprite name the atlas lacks does not stop a rig from
    // loading.
    RigReader reader(fileName, {});
    reader.Read(text);
    // Only the first problem goes into the exception; ValidateRig gives them all.
    if (!reader.Problems().empty()) throw RigLoadError(reader.Problems().front());
    return reader.Data();
}

std::shared_ptr<const RigData> LoadRigFile(const std::string& path, const std::string& shownName) {
    std::ifstream in(path, std::ios::binary);
    // Checked here so that an unreadable file is named as such instead of failing as empty text.
    if (!in) throw RigLoadError(fmt::format("{}: cannot be read", shownName));
    std::stringstream text;
    text << in.rdbuf();
    return LoadRig(text.str(), shownName);
}

// Does not throw for problems in the rig; an empty result means none were found. The parsed data
// is dropped with the reader.
std::vector<std::string> ValidateRig(std::string_view text, const std::string& fileName,
                                     const std::function<bool(std::string_view)>& spriteExists) {
    RigReader reader(fileName, spriteExists);
    reader.Read(text);
    // Problems returns a reference, so without the move the list would be copied out of a reader
    // that is about to go.
    return std::move(reader.Problems());
}
