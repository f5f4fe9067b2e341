// The flown pip built for a level from the hub's selection: which record flies, its tuning and its skin.
#include "core/data/PersistantData.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/PipFixture.h"
#include "platform/SaveStore.h"
#include "platform/SkeletalRig.h"

namespace {
// A figure whose head and hair slots take their pictures from the part sets it wears.
constexpr const char* kRig = R"(bones:
  - {name: root}
slots:
  - {name: head, bone: root, attachment: head}
  - {name: hair, bone: root, attachment: hair}
skins:
  default:
    head:
      head: {sprite: head-default, size: [1, 1]}
    hair:
      hair: {sprite: hair-default, size: [1, 1]}
  base:
    head:
      head: {sprite: head-base, size: [1, 1]}
  head-11: {head: {head: {sprite: head-11, size: [1, 1]}}}
  head-12: {head: {head: {sprite: head-12, size: [1, 1]}}}
  hair-23: {hair: {hair: {sprite: hair-23, size: [1, 1]}}}
  hair-24: {hair: {hair: {sprite: hair-24, size: [1, 1]}}}
  body-32: {}
  legs-42: {}
  jetpack-51: {}
)";

class PipConstruction : public PipScene {
protected:
    CharacterConstructor& Build() {
        Write("rigs/pip.yaml", kRig);
        Write("data/pips/heavy.yaml", "type: FlightSettings\np_Mass: 80\np_LinearDrag: 3\ne_energy: 2\n");
        Write("data/pips/first.yaml",
              "type: CharacterInfo\n_characterName: First\n_flightSettings: pips/default\n");
        Write("data/pips/second.yaml",
              "type: CharacterInfo\n_characterName: Second\n_flightSettings: pips/heavy\n");
        Write("data/pips/catalog.yaml",
              "type: CharacterInfoCatalog\n_characterInfos: [pips/first, pips/second]\n");
        Fly(R"(        RigAnimation: {rig: pip}
        CharacterSkinLoader: {}
  - name: Builder
    CharacterConstructor: {characterCatalog: pips/catalog, DefaultLoadCharacter: 1, flightControlled: /Pip}
)");
        return *Find("Builder")->GetComponent<CharacterConstructor>();
    }
    std::string Shown(const char* slot) {
        SkeletalRig& rig = Find("Pip/Model")->GetComponent<RigAnimation>()->Rig();
        int index = rig.Data()->FindSlot(slot);
        const RigAttachment* a = rig.Pose().FindAttachment(index, slot);
        return a ? a->sprite : "";
    }
};
}  // namespace

TEST_F(PipConstruction, AFreshGameFliesTheDefaultRecordWithItsOwnTuningAndTheSelectedSkin) {
    CharacterConstructor& builder = Build();
    ASSERT_EQ(PersistantData::selectedCharacterInfo, nullptr);
    ASSERT_EQ(PersistantData::selectedPipID, -1);
    builder.CreateCharacter();
    FlightControlled& pip = Pip();
    ASSERT_NE(PersistantData::selectedCharacterInfo, nullptr);
    EXPECT_EQ(PersistantData::selectedCharacterInfo->CharacterName(), "Second");  // kept as the selection
    EXPECT_EQ(pip.characterInfo, PersistantData::selectedCharacterInfo);
    EXPECT_EQ(pip.flightSettings, PersistantData::selectedCharacterInfo->GetFlightSettings());  // not a copy
    EXPECT_EQ(Body().mass, 80);
    EXPECT_EQ(pip.currentEnergy, 2);
    EXPECT_EQ(builder.id, 1);
    EXPECT_EQ(pip.flightState, FlightControlled::Flight_States::DisabledAndKinematic);
    EXPECT_TRUE(pip.pipInput->IsActive());
    EXPECT_EQ(Shown("head"), "head-11");
    EXPECT_EQ(Shown("hair"), "hair-23");
}

TEST_F(PipConstruction, ASecondLoadShowsOnlyTheSecondSelectionsSkin) {
    CharacterConstructor& builder = Build();
    builder.CreateCharacter();
    PersistantData::selectedPipID = 0;
    PersistantData::selectedPipListLoc = 3;
    (*PersistantData::activeSkinCombo)[CoreType::Head] = 12;
    (*PersistantData::activeSkinCombo)[CoreType::Hair] = 24;
    builder.CreateCharacter();
    EXPECT_EQ(builder.id, 0);
    EXPECT_EQ(builder.idLoc, 3);
    EXPECT_EQ(Shown("head"), "head-12");
    EXPECT_EQ(Shown("hair"), "hair-24");
}

TEST_F(PipConstruction, ASavedLayoutDressesItsPipAndAMissingOneFallsBackToTheDefaults) {
    Build();
    auto& skins = *Find("Pip/Model")->GetComponent<CharacterSkinLoader>();
    skins.LoadID(2);
    EXPECT_EQ(Shown("head"), "head-11");
    skins.choices[CoreType::Head] = 12;
    skins.SaveCurrentSetup();
    skins.LoadID(0);
    EXPECT_EQ(Shown("head"), "head-11");
    skins.LoadID(2);
    EXPECT_EQ(Shown("head"), "head-12");
    EXPECT_EQ(skins.GetSkinCombo().size(), 5u);
}
