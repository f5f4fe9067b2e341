#include "core/audio/RegisterAudio.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/audio/AudioObject.h"
#include "core/audio/AudioTrigger.h"
#include "core/audio/MusicManager.h"
#include "core/audio/PIPAudioSource.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SFX_Trigger.h"
#include "core/audio/SFX_TriggerStopper.h"
#include "core/audio/SoundUse.h"
#include "core/audio/SoundsCatalog.h"
#include "platform/ContentCheck.h"
#include "platform/DataNode.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

void RegisterAudio() {
    RegisterRecord<PIPAudioSource>("PIPAudioSource");
    RegisterDataAsset<SoundsCatalog>("SoundsCatalog");
    RegisterComponent<SFXAudioManager>("SFXAudioManager");
    RegisterComponent<MusicManager>("MusicManager");
    RegisterComponent<AudioObject>("AudioObject");
    RegisterComponent<SFX_Trigger>("SFX_Trigger");
    RegisterComponent<SFX_TriggerStopper>("SFX_TriggerStopper");
    RegisterComponent<AudioTrigger>("AudioTrigger");

    // Every identifier but `none` has an entry of its own with a clip in every sounds catalogue: one
    // without would quietly play the first entry's click instead.
    ContentCheck::Add("sound identifiers", [](std::vector<std::string>& problems) {
        for (const std::string& path : Resources::List("data", ".yaml")) {
            const std::string file = "data/" + path + ".yaml";
            DataNode node = DataNode::ParseFile(Resources::ContentRoot() + "/" + file, file);
            const DataNode* type = node.IsMap() ? node.Find("type") : nullptr;
            if (!type || type->Text() != "SoundsCatalog") continue;
            const auto* catalog = Resources::Load<SoundsCatalog>(path);
            for (int i = 0; i < SFXCount; ++i) {
                const auto id = static_cast<SFXenums>(i);
                if (id == SFXenums::none) continue;
                const PIPAudioSource* entry = nullptr;
                for (const PIPAudioSource& e : catalog->Sources)
                    if (e.sfxTag == id) {
                        entry = &e;
                        break;
                    }
                bool clip = entry && std::any_of(entry->Sources.begin(), entry->Sources.end(),
                                                 [](const AudioClip* c) { return c != nullptr; });
                if (!entry)
                    problems.push_back(file + ": the sound '" + EnumName(id) + "' has no entry");
                else if (!clip)
                    problems.push_back(file + ": the sound '" + EnumName(id) + "' has no clip");
            }
        }
        // And every one plays somewhere, in code or in content; the few that belong to things no level
        // has are named here with the reason (by name, so that this list plays nothing itself), and
        // leave it once something plays them. The code lies beside the content in the source tree; a
        // build without it leaves this part out.
        static const std::map<std::string, std::string> withoutPlace = {
            {"Eddy_hide", "Eddy never goes out of sight in play"},
            {"Fireball_Pulse", "no level has fireballs"},
            // A robot's voice follows the kind of line it says: story, please, angry, doubt and chatter,
            // and Eddy's long voice for all of his; these have no kind of line.
            {"Voice_Robot", "no kind of line speaks with it"},
            {"Voice_Robot_Neutral", "no kind of line speaks with it"},
            {"Voice_Robot_Question", "no kind of line speaks with it"},
            {"Voice_Eddy_Short", "Eddy says every line in his long voice"},
        };
        const std::filesystem::path content = Resources::ContentRoot();
        const std::filesystem::path code = content.parent_path() / "src";
        if (!std::filesystem::is_directory(code)) return;
        const std::vector<SFXenums> nowhere = SoundsPlayedNowhere(content.string(), code.string());
        std::set<std::string> silent;
        for (SFXenums id : nowhere) silent.insert(EnumName(id));
        for (const std::string& name : silent)
            if (!withoutPlace.contains(name))
                problems.push_back("the sound '" + name +
                                   "' is played nowhere: play it where it belongs in code or content");
        for (const auto& [name, why] : withoutPlace)
            if (!silent.contains(name))
                problems.push_back("the sound '" + name + "' is listed as without a place (" + why +
                                   "), yet it is played or no longer exists");
    });
}
