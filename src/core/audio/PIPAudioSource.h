#pragma once
// One entry of the sounds catalogue: the clips of one identifier, one picked at random per use.
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "platform/AudioClip.h"
#include "platform/Type.h"

struct PIPAudioSource {
    static void Describe(Type<PIPAudioSource>& type) {
        type.FIELD(name).FIELD(sfxTag).FIELD(Sources).FIELD(Volume).ACTION(SetupSource).ACTION(SetTag);
    }

    /// Authoring aid: names a fresh entry, at full volume.
    void SetupSource(std::string _name);
    /// Authoring aid: takes the tag whose name is exactly `name`; an unknown name keeps the tag.
    void SetTag();

    std::string name;
    SFXenums sfxTag = SFXenums::UI_Click;
    std::vector<AudioClip*> Sources;
    float Volume = 1;  // 0..1; exactly 0 plays at 1, so an entry left at nought is never silent
};
