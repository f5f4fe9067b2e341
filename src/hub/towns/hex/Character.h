#pragma once
// A pip as it lives in a town: its catalogue record, the object that carries its rig, and its own
// town record (name, the object its behaviour is busy with). Movement, the behaviour tree and the
// thought bubble sit beside it on the same object.
#include <string>

#include "core/save/PipData.h"
#include "platform/SceneComponent.h"

class CharacterInfo;
class FlightSettings;
class ParticleSystem;
class RigAnimation;

class Character : public SceneComponent {
public:
    static void Describe(Type<Character>& type);

    /// Gives the pip its catalogue name; runs at start.
    void PipConstructor();
    /// Plays the wake-up clip on the rig of `graphic`, then idles there.
    void ActivateCharacter();
    /// Picking goes through HexGridInteraction; kept for scenes that bind a tap here.
    void SelectCharacter() {}

    /// The rig the pip's clips play on: the one taken by ActivateCharacter, else the one of `graphic`.
    RigAnimation* Rig() const;

    CharacterInfo* characterInfo = nullptr;
    Ref<SceneObject> graphic;  // carries the rig; hidden while the pip is inside a building
    int ID = 0;                // pip id, the catalogue index
    Ref<ParticleSystem> particles;
    FlightSettings* flightSettings = nullptr;
    PipData pipData;
    Ref<RigAnimation> rigAnimation;  // taken by ActivateCharacter
    std::string activateAnimation = "enterScreen";
    std::string idleAnimation = "wait";

private:
    void OnStart() override { PipConstructor(); }
};
