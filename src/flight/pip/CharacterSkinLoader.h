#pragma once
// Holds, loads and applies one pip's skin combination: five part-set ids (head, hair, body, legs,
// jetpack) laid over the rig's base skin. The rig names each set's skin "<kind>-<set id>".
//
// The flown pip shares the selection's combination (PersistantData::activeSkinCombo) rather than
// holding its own, so what the hub chose is what flies.
#include <map>

#include "core/data/CoreType.h"
#include "platform/SceneComponent.h"

class RigAnimation;

class CharacterSkinLoader : public SceneComponent {
public:
    using SkinCombo = std::map<CoreType, int>;

    static void Describe(Type<CharacterSkinLoader>& type);

    /// The selected pip's combination, shared, applied to this rig.
    void LoadCharacterSkinFromPersistantData();
    /// The combination saved for pip `_charID`, or the rig's own defaults when none is saved.
    void LoadID(int _charID);
    /// Applies the held combination.
    void SetupSkin();
    /// A new five-entry combination of the current choices.
    SkinCombo GetSkinCombo() const;
    /// Stores the current choices under the pip's saved layout.
    void SaveCurrentSetup();

    int _character = -1;  // the pip id whose combination is held
    SkinCombo _skinCombo;
    bool loadLastUsedSetup = false;
    Ref<RigAnimation> rig;
    /// The ids the rig wears now.
    SkinCombo choices;  // the rig's own defaults until a combination is applied

private:
    void OnCreate() override;
    /// The held combination, or the selection's while this loader shares it.
    SkinCombo& Held();
    bool _shared = false;
};
