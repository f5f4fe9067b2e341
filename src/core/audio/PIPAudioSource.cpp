/*
 * Names a catalogue entry and derives its tag by parsing that name as an SFXenums value.
 */
#include "core/audio/PIPAudioSource.h"

void PIPAudioSource::SetupSource(std::string _name) {
    name = std::move(_name);
    Volume = 1;
}

void PIPAudioSource::SetTag() {
    if (std::optional<int> value = EnumInfoOf<SFXenums>().Parse(name)) sfxTag = static_cast<SFXenums>(*value);
}
