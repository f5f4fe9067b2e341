#pragma once
// Holds, loads, saves and applies one pip's skin combination: a part set ID for each of head, hair,
// body, legs and jetpack, dressed onto the rig by the SkinCombiner beside it. Every dressed pip has
// one: the hub's line-up pips, the flown pip and the customiser's preview.
//
// Each loader holds a combination of its own, by value. The selection's combination
// (PersistantData::activeSkinCombo) and the other pips' are copied in and out, never shared, so
// dressing or selecting one pip can never empty or overwrite another's. A combination that lacks an
// entry (an older save, say) takes the pip's default for it.
#include <map>

#include "core/data/CoreType.h"
#include "platform/SceneComponent.h"

class RigAnimation;
class SkinCombiner;

class CharacterSkinLoader : public SceneComponent {
public:
    using SkinCombo = std::map<CoreType, int>;

    static void Describe(Type<CharacterSkinLoader>& type);

    /// The combination saved for pip `_charID` ("CharacterLayout_" + id), entry by entry over the
    /// combiner's authored default, and applies it.
    void LoadID(int _charID);
    /// A copy of the selection's combination, for the selected pip, applied: how the flown pip dresses.
    void LoadCharacterSkinFromPersistantData();
    /// Applies the held combination, completed with the default where it lacks an entry.
    void SetupSkin();
    /// A new five-entry combination of what the rig wears now.
    SkinCombo GetSkinCombo() const;
    /// The combiner's current choices become the held combination and are saved under the pip's key.
    void SaveCurrentSetup();
    /// Makes every part worn now owned.
    void UnlockCurrentSetup();
    void LoadLastSetup();
    /// Holds a copy of `combo` from now on (not applied).
    void SetSkinCombo(const SkinCombo& combo);
    const SkinCombo& HeldSkinCombo() const { return _skinCombo; }
    /// The pip's default for one core type: the combiner's authored list position, as an ID.
    int DefaultID(CoreType type) const;

    Ref<SkinCombiner> skinCombiner;  // found on this object or below when left empty
    int _character = -1;             // the pip id whose combination is held
    SkinCombo _skinCombo;
    bool loadLastUsedSetup = false;
    Ref<RigAnimation> rig;

private:
    void OnCreate() override;
    void FindParts();
};
