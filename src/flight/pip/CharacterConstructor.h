#pragma once
// Re-dresses and re-tunes the level's one flown pip for every level load, from the hub's selection:
// the rig starts over (so no part of the previous run's skin survives), takes the selected skin, and
// the pip flies with its catalogue record's own tuning. A first run with nothing selected flies the
// default record and keeps it as the selection.
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/FlightControlled.h"
#include "platform/SceneComponent.h"

class CharacterConstructor : public SceneComponent {
public:
    static void Describe(Type<CharacterConstructor>& type);

    /// Chooses the pip of the run and builds it; once per level load.
    void CreateCharacter();
    /// The build steps; the argument is not used.
    void SetupCharacter(int _id);
    /// Reads ahead, on workers, what dressing the pip will read (its skin's pages): for a level load's
    /// hold, before the level's CreateCharacter.
    void ReadSkinAhead();

    CharacterInfoCatalog* characterCatalog = nullptr;
    int DefaultLoadCharacter = 0;      // catalogue index flown when nothing was selected
    int DefaultLoadSkinID = 0;         // pip id whose saved skin is used in the editor state
    Ref<SceneObject> activeCharacter;  // not used
    Ref<FlightControlled> flightControlled;
    int id = 0;     // pip id of the run
    int idLoc = 0;  // list position of the selected pip

private:
    void OnCreate() override;
};
