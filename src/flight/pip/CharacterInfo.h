#pragma once
// The pip catalogue: one record per pip, with its texts, looks, ratings and flight tuning, gathered in
// one list whose index is the pip's id everywhere (the selection, the saved skin layouts, the hub's
// line-up). Records are authored and read-only while the game runs.
#include <string>
#include <vector>

#include "flight/pip/FlightSettings.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

class Template;

/// A named rig skin of a pip, as the menu-style selection sells it.
struct CharacterSkin {
    static void Describe(Type<CharacterSkin>& type) {
        type.FIELD(skin).FIELD(cost).FIELD(defaultUnlocked).FIELD(image);
    }
    std::string skin;
    int cost = 0;  // soft currency
    bool defaultUnlocked = false;
    Sprite* image = nullptr;
};

class CharacterInfo : public DataAsset {
public:
    static void Describe(Type<CharacterInfo>& type) {
        type.FIELD(_characterName).FIELD(_description).FIELD(_attributes).FIELD(_special).FIELD(_icon);
        type.FIELD(_cost).FIELD(_defaultUnlocked).FIELD(_color).FIELD(_speed).FIELD(_agility);
        type.FIELD(_weight).FIELD(_model).FIELD(skins).FIELD(_flightSettings);
    }

    const std::string& CharacterName() const { return _characterName; }
    const std::string& Description() const { return _description; }
    const std::string& Attributes() const { return _attributes; }
    const std::string& Special() const { return _special; }
    Sprite* Icon() const { return _icon; }
    int Cost() const { return _cost; }
    bool DefaultUnlocked() const { return _defaultUnlocked; }
    Color FavoriteColor() const { return _color; }
    int Speed() const { return _speed; }
    int Agility() const { return _agility; }
    int Weight() const { return _weight; }
    /// The tuning the pip flies with: the asset itself, never a copy.
    FlightSettings* GetFlightSettings() const { return _flightSettings; }

    std::string _characterName;
    std::string _description;
    std::string _attributes;
    std::string _special;
    Sprite* _icon = nullptr;
    int _cost = 0;  // soft currency, where a scene sells the pip
    bool _defaultUnlocked = false;
    Color _color{1};
    int _speed = 0, _agility = 0, _weight = 0;  // ratings from 0 to 5
    /// The pip's model as it stands in the hub and the towns, dressed in its own default sets.
    Template* _model = nullptr;
    std::vector<CharacterSkin> skins;
    FlightSettings* _flightSettings = nullptr;
};

class CharacterInfoCatalog : public DataAsset {
public:
    static void Describe(Type<CharacterInfoCatalog>& type) { type.FIELD(_characterInfos); }

    /// List index = pip id.
    const std::vector<CharacterInfo*>& CharacterInfos() const { return _characterInfos; }

    std::vector<CharacterInfo*> _characterInfos;
};
