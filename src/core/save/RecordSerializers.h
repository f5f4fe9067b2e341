#pragma once
// The serializers of the game's saved records, one per record type. Each writes the record's fields in
// the order of its declaration and reads them back in that order; that order is the file format.
#include "core/save/ElementCollection.h"
#include "core/save/FlightData.h"
#include "core/save/LastPlayedLevel.h"
#include "core/save/LevelData_Save.h"
#include "core/save/PipData.h"
#include "core/save/QuestCatalogSave.h"
#include "platform/SaveTypeSerializer.h"

class LevelDataSaveSerializer : public SaveSerializer<LevelData_Save> {
public:
    LevelDataSaveSerializer() : SaveSerializer("LevelData_Save") {}
    void Write(const LevelData_Save& r, SaveWriter& out) const override;
    void Read(SaveReader& in, LevelData_Save& r) const override;
};

class LastPlayedLevelSerializer : public SaveSerializer<LastPlayedLevel> {
public:
    LastPlayedLevelSerializer() : SaveSerializer("LastPlayedLevel") {}
    void Write(const LastPlayedLevel& r, SaveWriter& out) const override;
    void Read(SaveReader& in, LastPlayedLevel& r) const override;
};

class QuestCatalogSaveSerializer : public SaveSerializer<QuestCatalogSave> {
public:
    QuestCatalogSaveSerializer() : SaveSerializer("QuestCatalogSave") {}
    void Write(const QuestCatalogSave& r, SaveWriter& out) const override;
    void Read(SaveReader& in, QuestCatalogSave& r) const override;
};

/// Writes the nested town and runner records through their own serializers.
class PipDataSerializer : public SaveSerializer<PipData> {
public:
    PipDataSerializer() : SaveSerializer("PipData") {}
    void Write(const PipData& r, SaveWriter& out) const override;
    void Read(SaveReader& in, PipData& r) const override;
};

/// The favourite colour alone: the target object belongs to a scene and is never saved.
class PipTownDataSerializer : public SaveSerializer<PipTownData> {
public:
    PipTownDataSerializer() : SaveSerializer("PipTownData") {}
    void Write(const PipTownData& r, SaveWriter& out) const override;
    void Read(SaveReader& in, PipTownData& r) const override;
};

class PipRunnerDataSerializer : public SaveSerializer<PipRunnerData> {
public:
    PipRunnerDataSerializer() : SaveSerializer("PipRunnerData") {}
    void Write(const PipRunnerData& r, SaveWriter& out) const override;
    void Read(SaveReader& in, PipRunnerData& r) const override;
};

class FlightDataSerializer : public SaveSerializer<FlightData> {
public:
    FlightDataSerializer() : SaveSerializer("FlightData") {}
    void Write(const FlightData& r, SaveWriter& out) const override;
    void Read(SaveReader& in, FlightData& r) const override;
};

class ElementCollectionSerializer : public SaveSerializer<ElementCollection> {
public:
    ElementCollectionSerializer() : SaveSerializer("ElementCollection") {}
    void Write(const ElementCollection& r, SaveWriter& out) const override;
    void Read(SaveReader& in, ElementCollection& r) const override;
};

/// Enters all eight in the save store, replacing earlier ones; must run before any record is saved or
/// loaded.
void RegisterRecordSerializers();
