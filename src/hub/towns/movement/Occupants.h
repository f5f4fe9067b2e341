#pragma once
// A town spot (a house, a bench) and the pips in it, in order of arrival, with named places (child
// objects such as "Place_Sit" and "Place_Sleep") where they sit or sleep. The spot's object hears
// "OccupantAdded" and "OccupantLeft" with the pip's object. Placing a pip asks first
// through the scene's confirm dialog. Nothing saves the list.
#include <string>
#include <vector>

#include "platform/SceneComponent.h"

class Character;

class Occupants : public SceneComponent {
public:
    static void Describe(Type<Occupants>& type);

    bool IsFull() const;
    /// The place of the pip's index among the occupants; none when it is no occupant or the spot has
    /// no place for that index.
    SceneObject* WhereToGo(Character* character) const;
    /// Appends the pip unless it is in already, telling the spot's object "OccupantAdded".
    bool AddOccupant(Character* character);
    Character* GetOccupant() const;
    /// Takes the pip out quietly.
    void DeleteOccupant(Character* character);
    /// Tells "OccupantLeft", then takes the pip out.
    bool RemoveOccupant(Character* character);
    /// The first occupant leaves and the pip comes in, unless it is in already.
    void ReplaceOccupant(Character* character);
    void PlaceOccupant(Character* character) { ConfirmPlacement(character); }
    /// Asks through the confirm dialog whether to place the pip, replace the first occupant, or says
    /// the spot is busy.
    void ConfirmPlacement(Character* character);
    /// The place of that name; the last one when several share it.
    SceneObject* GetPlace(const std::string& type) const;
    void ClearOccupants();

    const std::vector<Ref<Character>>& CurrentOccupants() const { return occupants; }
    void SetCurrentOccupants(std::vector<Ref<Character>> list) { occupants = std::move(list); }
    int OccupantCount() const { return static_cast<int>(occupants.size()); }

    std::vector<Ref<Character>> occupants;
    std::vector<Ref<SceneObject>> places;
    int Max_Occupants = 1;  // at least 1
    bool isFull = false;
    std::string Currently_Full = "The sign reads: \n's busy, check back later!";
    std::string Replace_Occupant = "Are you sure you want to replace ";
    std::string Place_Character = " to start gathering?";
    bool isReplacable = false;
};
