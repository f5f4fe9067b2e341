#pragma once
// The line-up town's row: every pip of the catalogue stands in it, locked or not, and one unlocked pip
// is the selection, marked by the highlighter and handed to the next run.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CharacterInfoCatalog;
class CharacterTown;
class Template;

class CharacterManagerTown : public SceneComponent {
public:
    static void Describe(Type<CharacterManagerTown>& type);

    /// A row member for catalogue entry `id`, at its place in the row.
    void SpawnCharacter(int id);
    void SelectCharacter(Ref<CharacterTown> character);
    /// One of the unlocked pips, at random; with none unlocked nothing is selected.
    void SelectRandomUnlockedCharacter();

    CharacterInfoCatalog* characterCatalog = nullptr;
    Template* characterTown = nullptr;
    std::vector<Ref<CharacterTown>> characterList;  // index = pip id
    Vec2 offSet{1, 1};                              // x per pip along the row, y for the whole row
    Ref<SceneObject> CharacterLocation;
    Ref<SceneObject> characterHighlighter;
    Ref<CharacterTown> activeCharacter;

private:
    void OnStart() override;
};
