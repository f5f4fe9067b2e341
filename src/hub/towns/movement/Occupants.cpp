/*
 * Keeps the list of pips and tells the spot's object about changes to it. ConfirmPlacement is the
 * asking path: it picks a question from IsFull and isReplacable, and the answer's action later
 * calls AddOccupant or ReplaceOccupant. A pip's index in the list also picks its place, so
 * removing one moves those behind it up by one place.
 */
#include "hub/towns/movement/Occupants.h"

#include <algorithm>

#include "hub/towns/hex/Character.h"
#include "hub/towns/hex/HexGridInteraction.h"
#include "ui/core/EventButtonDetails.h"
#include "ui/core/ModalConfirmPanel.h"

void Occupants::Describe(Type<Occupants>& type) {
    type.FIELD(occupants).FIELD(places).FIELD(Max_Occupants).FIELD(isFull).FIELD(Currently_Full);
    type.FIELD(Replace_Occupant).FIELD(Place_Character).FIELD(isReplacable);
    type.ACTION(IsFull).ACTION(ClearOccupants).ACTION(OccupantCount);
}

// A Max_Occupants of 0 or less counts as 1.
bool Occupants::IsFull() const { return static_cast<int>(occupants.size()) >= std::max(1, Max_Occupants); }

SceneObject* Occupants::WhereToGo(Character* character) const {
    for (size_t i = 0; i < occupants.size(); ++i) {
        // Without the null test, a null pip would match an entry whose Ref yields null.
        if (occupants[i].Get() != character || !character) continue;
        // An occupant beyond the authored places has no place of its own.
        return i < places.size() ? places[i].Get() : nullptr;
    }
    return nullptr;
}

bool Occupants::AddOccupant(Character* character) {
    // Null is ignored yet still answers true, as does a pip already present. Capacity is not
    // checked here; ConfirmPlacement consults IsFull before it asks.
    if (!character) return true;
    bool present = std::any_of(occupants.begin(), occupants.end(),
                               [&](const Ref<Character>& o) { return o.Get() == character; });
    if (!present) {
        occupants.emplace_back(character);
        Object().SendMessage("OccupantAdded", Ref<SceneObject>(&character->Object()));
    }
    return true;
}

Character* Occupants::GetOccupant() const {
    for (const Ref<Character>& o : occupants)
        if (Character* c = o.Get()) return c;
    return nullptr;
}

void Occupants::DeleteOccupant(Character* character) {
    // Given null, this drops the entries whose Ref yields null.
    std::erase_if(occupants, [&](const Ref<Character>& o) { return o.Get() == character; });
}

bool Occupants::RemoveOccupant(Character* character) {
    // Sent before the removal, so a listener still finds the pip in the list.
    if (character) Object().SendMessage("OccupantLeft", Ref<SceneObject>(&character->Object()));
    DeleteOccupant(character);
    return true;
}

void Occupants::ReplaceOccupant(Character* character) {
    bool present = std::any_of(occupants.begin(), occupants.end(),
                               [&](const Ref<Character>& o) { return o.Get() == character; });
    if (present) return;
    // The newcomer joins at the end and does not inherit the freed index: with A and B present,
    // replacing by C leaves B at index 0 and C at index 1.
    if (!occupants.empty()) RemoveOccupant(occupants.front().Get());
    AddOccupant(character);
}

void Occupants::ConfirmPlacement(Character* character) {
    ModalConfirmPanel* panel = ModalConfirmPanel::Instance();
    if (!panel || !character) return;
    // The answer comes after this method has returned, so the actions hold Refs and test them
    // again instead of keeping bare pointers.
    Ref<Character> pip(character);
    Ref<Occupants> self(this);
    EventButtonDetails no;
    no.action = [] { HexGridInteraction::DeselectAll(); };
    // A full spot that allows no replacing gets a notice with a single button, whose action only
    // deselects.
    if (IsFull() && !isReplacable) {
        panel->NewChoice(no, Currently_Full);
        return;
    }
    EventButtonDetails yes;
    if (IsFull()) {
        Character* first = GetOccupant();
        yes.action = [pip, self] {
            if (self && pip) self->ReplaceOccupant(pip.Get());
        };
        panel->NewChoice(yes, no, Replace_Occupant + (first ? first->pipData.name : std::string()));
    } else {
        yes.action = [pip, self] {
            if (self && pip) self->AddOccupant(pip.Get());
        };
        panel->NewChoice(yes, no, character->pipData.name + Place_Character);
    }
}

SceneObject* Occupants::GetPlace(const std::string& type) const {
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& p : places)
        if (SceneObject* o = p.Get(); o && o->Name() == type) found = o;
    return found;
}

void Occupants::ClearOccupants() {
    // The list is emptied before the messages go out, so listeners see a vacant spot and can add
    // pips without disturbing this loop.
    std::vector<Ref<Character>> leaving = std::move(occupants);
    occupants.clear();
    for (const Ref<Character>& o : leaving)
        if (Character* c = o.Get()) Object().SendMessage("OccupantLeft", Ref<SceneObject>(&c->Object()));
}
