#pragma once
// The sounds catalogue (content/data/audio/sounds.yaml): which clips and volume serve each identifier.
// Several entries may carry one tag; the first in order serves it. Entry 0 also serves every
// identifier that no entry carries, so keep a plain, inoffensive sound first.
#include <vector>

#include "core/audio/PIPAudioSource.h"
#include "platform/Resources.h"

class SoundsCatalog : public DataAsset {
public:
    static void Describe(Type<SoundsCatalog>& type) { type.FIELD(Sources); }

    std::vector<PIPAudioSource> Sources;
};
