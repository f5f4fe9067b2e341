// The flown pip built for a level from the hub's selection: which record flies, its tuning and its skin.
#include "core/data/PersistantData.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/PipFixture.h"
#include "hub/parts/PartsContent.h"
#include "hub/parts/SkinCombiner.h"
#include "platform/SaveStore.h"
#include "platform/SkeletalRig.h"

namespace {
// Builds the pip from records written for the test. Build writes the parts and records, then loads
// a scene with a pip and a Builder. CreateCharacter picks the record from PersistantData's static
// selection, or the default when none is set, and Shown reads the resulting skin back from the
// rig's pose.
class PipConstruction : public PipScene {
protected:
    CharacterConstructor& Build() {
        parts_content::Write([this](const std::string& p, const std::string& t) { Write(p, t); },
                             Resources::BakedRoot());
        Write("data/pips/heavy.yaml", "type: FlightSettings\np_Mass: 80\np_LinearDrag: 3\ne_energy: 2\n");
        Write("data/pips/first.yaml",
              "type: CharacterInfo\n_characterName: First\n_flightSettings: pips/default\n");
        Write("data/pips/second.yaml",
              "type: CharacterInfo\n_characterName: Second\n_flightSettings: pips/heavy\n");
        Write("data/pips/catalog.yaml",
              "type: CharacterInfoCatalog\n_characterInfos: [pips/first, pips/second]\n");
        // The text opens at component depth, so its first three entries join the pip's Model, and
        // Builder then starts a new object. DefaultLoadCharacter 1 is the catalogue's second
        // entry, whose settings give mass 80 and energy 2.
        Fly(R"(        RigAnimation: {rig: pip}
        SkinCombiner: {repack: false}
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
        // Keeps what follows the first slash; without one, npos + 1 wraps to 0 and the whole name
        // is returned. An empty slot gives an empty string.
        return a ? a->sprite.substr(a->sprite.find('/') + 1) : "";
    }
};
}  // namespace

TEST_F(PipConstruction, AFreshGameFliesTheDefaultRecordWithItsOwnTuningAndTheSelectedSkin) {
    CharacterConstructor& builder = Build();
    // The default is used only while nothing is selected, so a selection left in these statics
    // would spoil the test.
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
    EXPECT_EQ(Shown("headTop"), "hair-23");
}

TEST_F(PipConstruction, ASecondLoadShowsOnlyTheSecondSelectionsSkin) {
    CharacterConstructor& builder = Build();
    builder.CreateCharacter();
    // The first build left its record selected, so this shows that a newly chosen ID wins over it.
    PersistantData::selectedPipID = 0;
    PersistantData::selectedPipListLoc = 3;
    (*PersistantData::activeSkinCombo)[CoreType::Head] = 12;
    (*PersistantData::activeSkinCombo)[CoreType::Hair] = 24;
    builder.CreateCharacter();
    EXPECT_EQ(builder.id, 0);
    EXPECT_EQ(builder.idLoc, 3);
    EXPECT_EQ(Shown("head"), "head-12");
    EXPECT_EQ(Shown("headTop"), "hair-24");
}

TEST_F(PipConstruction, ASavedLayoutDressesItsPipAndAMissingOneFallsBackToTheDefaults) {
    Build();
    auto& skins = *Find("Pip/Model")->GetComponent<CharacterSkinLoader>();
    // Nothing is saved for pip 2 yet, so the default head appears.
    skins.LoadID(2);
    EXPECT_EQ(Shown("head"), "head-11");
    skins.skinCombiner->_choiceHeadID = 12;
    skins.SaveCurrentSetup();
    // Loading another pip in between puts head 11 back on the rig, so the head 12 seen afterwards
    // must come from pip 2's saved layout and not from what was still showing.
    skins.LoadID(0);
    EXPECT_EQ(Shown("head"), "head-11");
    skins.LoadID(2);
    EXPECT_EQ(Shown("head"), "head-12");
    EXPECT_EQ(skins.GetSkinCombo().size(), 5u);
}
