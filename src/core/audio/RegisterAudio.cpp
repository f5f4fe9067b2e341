#include "core/audio/RegisterAudio.h"

#include <algorithm>

#include "core/audio/AudioObject.h"
#include "core/audio/AudioTrigger.h"
#include "core/audio/MusicManager.h"
#include "core/audio/PIPAudioSource.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SFX_Trigger.h"
#include "core/audio/SFX_TriggerStopper.h"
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
    });
}
