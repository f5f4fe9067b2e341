#pragma once
// Re-dresses and re-tunes the level's one flown pip for every level load: the rig starts over, so no
// part of the previous run's skin survives, and the pip is set up and listens to touches.
//
// The choice of pip from the hub's selection, its skin, its catalogue tuning and its registration
// with the run are made by the run's selection state, which this build does not have yet; until then
// the pip keeps the tuning its scene gives it.
#include "flight/pip/FlightControlled.h"
#include "platform/SceneComponent.h"

class CharacterConstructor : public SceneComponent {
public:
    static void Describe(Type<CharacterConstructor>& type);

    /// Chooses the pip of the run and builds it; once per level load.
    void CreateCharacter();
    /// The build steps; the argument is not used.
    void SetupCharacter(int _id);

    int DefaultLoadCharacter = 0;      // catalogue index flown when nothing was selected
    int DefaultLoadSkinID = 0;         // pip id whose saved skin is used in the editor state
    Ref<SceneObject> activeCharacter;  // not used
    Ref<FlightControlled> flightControlled;
    int id = 0;     // pip id of the run
    int idLoc = 0;  // list position of the selected pip

private:
    void OnCreate() override;
};
