// The hub's line-up: which pips are unlocked, selecting one (and only an unlocked one), what the
// selection hands to the next run, the unlock of a gift pip with its scenery, and the gift manager
// opening the pips of claimed pip gifts.
#include <fmt/format.h>

#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "flight/camera/RegisterCamera.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/PipFixture.h"
#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/lineup/PipUnlockSequence.h"
#include "hub/lineup/UI_CharacterButton.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/PipParts.h"
#include "platform/SpriteRenderer.h"

namespace {

using State = UI_ButtonState;
using FS = FlightControlled::Flight_States;

// Runs the hub's line-up against real scene and data files: SetUp writes the pips, colour presets
// and gift list, loads a scene that refers to them, and keeps the line-up manager for the tests.
// Two numberings run side by side, the place in the manager's button list and the pip's own id,
// and the helpers here take the place. What a selection leaves behind is read from PersistantData.
// A test sets its unlocked pips or remembered selection before it calls EnterHub, because the
// entry acts on both.
class LineUp : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        app.reset();  // the line-up reaches the camera director too
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterCamera();
            RegisterQuests();
            RegisterHub();
            RegisterUi();
            RegisterUiLevel();
        });
        // Only Tinker flies with this tuning. The scene gives each pip pips/default, so a
        // selection that forgot to hand over the tuning would show on him.
        Write("data/pips/heavy.yaml", "type: FlightSettings\np_Mass: 80\np_LinearDrag: 3\ne_energy: 2\n");
        Write("data/pips/sunny.yaml",
              "type: CharacterInfo\n_characterName: Sunny\n_flightSettings: pips/default\n");
        Write("data/pips/tinker.yaml",
              "type: CharacterInfo\n_characterName: Tinker\n_flightSettings: pips/heavy\n");
        Write("data/pips/dreamer.yaml",
              "type: CharacterInfo\n_characterName: Dreamer\n_flightSettings: pips/default\n");
        Write("data/hub/open.yaml",
              "type: DayNightColorPreset\nNightColor: \"#ff0000\"\nMorningColor: \"#ff0000\"\n"
              "DayColor: \"#ff0000\"\nEveningColor: \"#ff0000\"\n");
        Write("data/hub/outside.yaml", "type: DayNightColorPreset\n");
        Write("data/hub/shut.yaml", "type: DayNightColorPreset\nDayColor: \"#202040\"\n");
        Write("data/gifts/status.yaml", "type: StatusList\n");
        // List locations 0, 1, 2 hold pip ids 0, 2, 1: a gift's place is not the pip's id.
        std::string pips;
        const char* names[] = {"sunny", "dreamer", "tinker"};
        // The place is the index here: place 1 is Dreamer with id 2, and place 2 is Tinker with id
        // 1. With equal numbers a mix-up of id and place would go unnoticed.
        const int ids[] = {0, 2, 1};
        for (int i = 0; i < 3; ++i)
            pips += fmt::format(R"(      - name: Pip{0}
        at: [{1}, 0]
        layer: Pip
        tags: [Player]
        Rigidbody2D: {{fixedRotation: true}}
        CircleCollider2D: {{radius: 3}}
        PipInput: {{}}
        EnvironmentRaycaster: {{}}
        CharacterForce_absolute2Finger: {{}}
        FlightControlled: {{flightSettings: pips/default, Model: Model}}
        UI_CharacterButton: {{id: {2}, characterInfo: pips/{3}, _spawnPosition: /Spots/Spot{0}{4}}}
        children:
          - name: Model
)",
                                i, i * 20, ids[i], names[i], i == 2 ? ", kyaUnlockSequence: /Place" : "");
        // Each path in this scene names an object or data file set up above, so the files have to
        // be written before the load. Only Pip2 points at Place, whose door, beam and colour zone
        // make up its unlock scenery.
        Write("scenes/Test.yaml", R"(objects:
  - name: Camera
    at: [0, 0, -100]
    Camera: {}
  - name: Save
    SaveLoad: {}
  - name: Cycle
    DayNightCycle: {outsidePreset: hub/outside, startTime: 60}
  # The stage the pips stand on.
  - name: Ground
    at: [0, -8]
    BoxCollider2D: {size: [200, 10]}
  - name: Spots
    children:
      - {name: Spot0, at: [0, 0]}
      - {name: Spot1, at: [20, 0]}
      - {name: Spot2, at: [40, 0]}
  - name: Place
    KyaUnlockSequence: {tunnelEntrance: Door, lightBeam: Beam, colorTrigger: Zone, colorPresetOnUnlock: hub/open}
    children:
      - name: Door
      - name: Beam
        SpriteRenderer: {color: "#ffffff00"}
      - name: Zone
        BoxCollider2D: {size: [30, 30], isTrigger: true}
        ColorTrigger: {optionalPreset: hub/shut}
  - name: Gifts
    GiftManager: {giftStats: gifts/status, lineUp: /LineUp}
  - name: LineUp
    UI_CharacterSelectManager: {LevelCharacter_buttons: [Pip0, Pip1, Pip2]}
    children:
)" + pips);
        Scenes::Load("Test");
        manager = Find("LineUp")->GetComponent<UI_CharacterSelectManager>();
    }
    // Dereferences without a check, so the place must be 0, 1 or 2.
    UI_CharacterButton& At(int location) { return *manager->ButtonAt(location); }
    FlightControlled& PipAt(int location) { return *At(location).flightControl; }
    bool InputOn(int location) { return PipAt(location).pipInput->IsActive(); }
    // The order matters: the buttons get their states from the unlocked list first, and the
    // selection then goes by those states.
    void EnterHub() {
        manager->SetupCharacters();
        manager->SelectFirstCharacter();
    }

    UI_CharacterSelectManager* manager = nullptr;
};

TEST_F(LineUp, AFirstStartFliesTheFirstPipAndLetsTheLockedOnesSleep) {
    // A place of -1 means that no pip is remembered, which is what makes the entry fall back to
    // the first one.
    ASSERT_EQ(PersistantData::selectedPipListLoc, -1);
    EnterHub();
    EXPECT_EQ(At(0).state, State::Selected);
    EXPECT_EQ(PipAt(0).flightState, FS::wait);
    EXPECT_TRUE(InputOn(0));
    EXPECT_EQ(PersistantData::selectedPipListLoc, 0);
    EXPECT_EQ(PersistantData::selectedPipID, 0);
    ASSERT_NE(PersistantData::selectedCharacterInfo, nullptr);
    EXPECT_EQ(PersistantData::selectedCharacterInfo->CharacterName(), "Sunny");
    for (int location : {1, 2}) {
        EXPECT_EQ(At(location).state, State::Locked) << location;
        EXPECT_EQ(PipAt(location).flightState, FS::locked) << location;
        EXPECT_FALSE(InputOn(location)) << location;
        EXPECT_FALSE(manager->IsCharacterUnlocked(location)) << location;
        At(location).SelectThisCharacter();  // a tap on a sleeping pip
        EXPECT_EQ(PersistantData::selectedPipListLoc, 0) << location;
    }
}

TEST_F(LineUp, PickingAnotherPipHandsItsIdAndTuningToTheNextRunAndSendsTheFirstBack) {
    // The argument is the place in the list, not the id: this opens Tinker, whose id is 1.
    manager->AddUnlockedCharacter(2);
    EnterHub();
    // Without this move the position check further down would hold even if the deselected pip were
    // never sent back to its spot.
    PipAt(0).Object().SetPosition(Vec3(-30, 25, 0));  // flown away from its place
    At(2).SelectThisCharacter();
    EXPECT_EQ(At(2).state, State::Selected);
    EXPECT_TRUE(InputOn(2));
    EXPECT_EQ(PersistantData::selectedPipListLoc, 2);
    EXPECT_EQ(PersistantData::selectedPipID, 1);
    EXPECT_EQ(PersistantData::selectedCharacterInfo, At(2).characterInfo);
    // The scene started this pip on pips/default, so the match with Tinker's pips/heavy comes from
    // the selection.
    EXPECT_EQ(PipAt(2).flightSettings, At(2).characterInfo->GetFlightSettings()) << "its own tuning";
    EXPECT_EQ(At(0).state, State::Unlocked);
    EXPECT_FALSE(InputOn(0));
    EXPECT_EQ(PipAt(0).Object().Position(), Find("Spots/Spot0")->Position());
    At(2).SelectThisCharacter();  // the selected pip again: nothing changes
    EXPECT_EQ(At(2).state, State::Selected);
    // Ids and places are told apart.
    EXPECT_EQ(manager->GetListLocationFromID(1), 2);
    // The reverse lookup: place 1 holds Dreamer, whose id is 2.
    EXPECT_EQ(manager->GetIDfromListLocation(1), 2);
    // No pip has id 9 and the list ends at place 2, so both lookups fall back to 0 instead of
    // failing.
    EXPECT_EQ(manager->GetListLocationFromID(9), 0);
    EXPECT_EQ(manager->GetIDfromListLocation(5), 0);
}

TEST_F(LineUp, ARememberedPipThatIsLockedLeavesNoneSelected) {
    // Place and id are set as a matching pair for Dreamer, who is not in the unlocked list. The
    // entry must not replace him with the first pip, so pip 0 gets no input either.
    PersistantData::selectedPipListLoc = 1;
    PersistantData::selectedPipID = 2;
    EnterHub();
    for (int location : {0, 1, 2}) EXPECT_NE(At(location).state, State::Selected) << location;
    EXPECT_FALSE(InputOn(0));
}

TEST_F(LineUp, AGiftPipWakesBehindItsSceneryAndEndsUpSelected) {
    EnterHub();
    DayNightCycle& cycle = *Find("Cycle")->GetComponent<DayNightCycle>();
    ColorTrigger& zone = *Find("Place/Zone")->GetComponent<ColorTrigger>();
    // Makes the zone's shut preset the cycle's target, so that the later change of tint has
    // something to turn away from.
    zone.TriggerColorTrigger();  // the flown pip is at the hidden place
    Frames(60);
    manager->UnlockCharacterFirstTime(2);
    EXPECT_TRUE(manager->IsCharacterUnlocked(2));
    EXPECT_FALSE(Find("Place/Door")->ActiveSelf());
    EXPECT_TRUE(Find("Place/Beam")->ActiveSelf());
    // Taken now because the unlock sequence gives the zone another preset about a second in.
    DayNightColorPreset* shut = zone.optionalPreset;
    // A frame is 0.02 s here, so 45 frames are 0.9 s. The checks sit on both sides of each step of
    // the sequence: 45 and 55 frames around the 1 s mark, then 75 frames for the beam's end at 1.5
    // s.
    Frames(45);  // 0.9 s: the tint has not turned yet
    EXPECT_EQ(cycle._targetPreset, shut);
    Frames(10);  // 1.1 s
    EXPECT_NE(zone.optionalPreset, shut);
    // The cycle has to follow the zone's new preset at once, although the pip has not entered the
    // zone again.
    EXPECT_EQ(cycle._targetPreset, zone.optionalPreset);
    EXPECT_EQ(At(2).state, State::Selected) << "picked 1 s in";
    Frames(20);  // 1.5 s and a little: the beam is gone
    EXPECT_FALSE(Find("Place/Beam")->ActiveSelf());
    EXPECT_EQ(Find("Place/Beam")->GetComponent<SpriteRenderer>()->color.a, 0);
    Frames(30);
    // 105 frames, or 2.1 s, after the unlock the player has the controls of the new pip.
    EXPECT_FALSE(PipAt(2).DisableControl);
    EXPECT_EQ(PersistantData::selectedPipID, 1);
}

TEST_F(LineUp, TheHubEntryOpensThePipsOfClaimedPipGiftsOnly) {
    GiftManager& gifts = *Find("Gifts")->GetComponent<GiftManager>();
    RewardSet dreamer, tinker;
    dreamer.rewardType = RewardSet::RewardType::character1;
    tinker.rewardType = RewardSet::RewardType::character2;
    // The index in this list ties a gift to its saved status. character1 opens place 1 and
    // character2 opens place 2; the ids of those pips are 2 and 1.
    gifts.gifts = {dreamer, tinker};
    struct Row {
        std::vector<int> saved;
        bool first, second;
    };
    // Only status 2 counts as claimed. {2, 1} opens place 1 alone, {0, 2} opens place 2 alone, and
    // {1, 3} opens neither.
    for (const Row& r : {Row{{1, 3}, false, false}, Row{{2, 1}, true, false}, Row{{0, 2}, false, true}}) {
        // Starts each row with the first pip alone; otherwise the pip opened by {2, 1} would still
        // be open in the row after it.
        manager->_unlockedCharacters = {0};
        SaveLoad::SaveRewards(r.saved);
        // The statuses are read from the save first, since the unlocking in the next call goes by
        // them.
        gifts.LoadRewardData();
        gifts.LoadUnlockedRewards();
        EXPECT_EQ(manager->IsCharacterUnlocked(1), r.first) << r.saved[0] << r.saved[1];
        EXPECT_EQ(manager->IsCharacterUnlocked(2), r.second) << r.saved[0] << r.saved[1];
        // The last row expects Locked again after the row before showed Unlocked, so the pass has
        // to refresh the button's state in both directions.
        EXPECT_EQ(At(1).state, r.first ? State::Unlocked : State::Locked);
        EXPECT_TRUE(manager->IsCharacterUnlocked(0));
    }
}

}  // namespace
