// The hex town: parts revealed by saved progress, pip spots, picking and the town camera's zoom.
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "hub/towns/TownFixture.h"
#include "hub/towns/hex/CameraTargetReceiver.h"
#include "hub/towns/hex/CharacterUnlocker.h"
#include "hub/towns/hex/HexGridInteraction.h"
#include "hub/towns/hex/TownGameManager.h"
#include "hub/towns/records/S_Hex.h"
#include "platform/Camera.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

namespace {

class HexTownTest : public TownFixture {
protected:
    TownGameManager* Town() {
        Open(R"(objects:
  - name: Town
    TownGameManager: {LevelParts: [P0, P1, P2, P3, P4]}
    children:
      - {name: P0}
      - {name: P1}
      - {name: P2}
      - {name: P3}
      - {name: P4}
)");
        return FindAnyOfType<TownGameManager>(true);
    }
    // One character per part in list order, '#' for active and '.' for inactive, so a whole town
    // compares as one string.
    std::string Shown(TownGameManager* town) {
        std::string s;
        for (auto& p : town->LevelParts) s += p->ActiveSelf() ? '#' : '.';
        return s;
    }
};

TEST_F(HexTownTest, PartsFollowTheSavedProgress) {
    // `shown` is the progress the town has already displayed and `reached` the level finished
    // since. Both are indices of the last part: 2 shows three parts at once, and 4 shows all five
    // a second later.
    struct Row {
        int shown, reached;  // -1: nothing saved
        const char* atOnce;
        const char* afterASecond;
        int saved;
    };
    for (Row r :
         {Row{-1, -1, "#....", "#....", 0}, Row{2, 4, "###..", "#####", 4}, Row{1, 9, "##...", "#####", 9}}) {
        // Saves outlive a scene, so both keys are cleared for every row; otherwise one row's
        // progress would decide what the next one shows.
        SaveStore::Delete(SaveLoad::Key("GameProgress_unlockedLevels"));
        SaveStore::Delete(SaveLoad::Key("GameProgress_newUnlockedLevels"));
        if (r.shown >= 0) SaveLoad::SaveLevelProgress(r.shown);
        if (r.reached >= 0) SaveLoad::SaveFinishedLevel(r.reached);
        TownGameManager* town = Town();
        EXPECT_EQ(Shown(town), r.atOnce) << r.reached;
        Frames(60);
        EXPECT_EQ(Shown(town), r.afterASecond) << r.reached;
        // Once the new parts are revealed, the shown progress catches up with the level reached.
        // The 9 is kept whole although there are just five parts, so the saved value must not be
        // used as an index unchecked.
        EXPECT_EQ(SaveLoad::LoadUnlockedLevels(), r.saved) << r.reached;
    }
}

TEST_F(HexTownTest, ASpotShowsItsSavedStateAndADefaultPipIsPickedAfterASecond) {
    // Saved for pips 1 and 2 only; the third spot meets an id with nothing saved and must stay
    // locked.
    SaveLoad::SaveCharacterUnlocked(1, 0);
    SaveLoad::SaveCharacterUnlocked(2, 1);
    Open(R"(objects:
  - name: CameraTarget
    CameraTargetReceiver: {}
  - name: HexGridInteraction
    HexGridInteraction: {}
  - name: SpotA
    CharacterUnlocker: {CharacterID: 1, DefaultOn: true, CharacterLocked: Asleep, CharacterUnlocked: Pip}
    children:
      - {name: Asleep}
      - {name: Pip, tags: [Player], Character: {ID: 1}}
  - name: SpotB
    CharacterUnlocker: {CharacterID: 2, CharacterLocked: Asleep, CharacterUnlocked: Pip}
    children:
      - {name: Asleep}
      - {name: Pip, tags: [Player], Character: {ID: 2}}
  - name: SpotC
    CharacterUnlocker: {CharacterID: 3, CharacterLocked: Asleep, CharacterUnlocked: Pip}
    children:
      - {name: Asleep}
      - {name: Pip, active: false, tags: [Player], Character: {ID: 3}}
)");
    Frames(1);
    // The indices below rely on the spots coming back in scene order: A, B, C.
    auto spots = FindAllOfType<CharacterUnlocker>(true);
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_TRUE(spots[0]->isUnlocked);  // DefaultOn wins over the saved 0
    EXPECT_TRUE(spots[1]->isUnlocked);
    EXPECT_FALSE(spots[2]->isUnlocked);
    EXPECT_TRUE(spots[2]->CharacterLocked->ActiveSelf());

    // Unlocking saves the state and shows the pip at once, with no frame in between.
    spots[2]->SetUnlockedState();
    EXPECT_EQ(SaveLoad::LoadCharacterUnlocked(3), 1);
    EXPECT_TRUE(spots[2]->CharacterUnlocked->ActiveSelf());

    // Nobody has tapped a pip; after this second the one on the DefaultOn spot is selected, and
    // the selection also sets the selected id and moves the camera target to the pip plus its
    // offset.
    Frames(60);
    EXPECT_EQ(HexGridInteraction::currentCharacter.Get(), spots[0]->CharacterUnlocked.Get());
    EXPECT_EQ(PersistantData::selectedPipID, 1);
    Vec3 target = CameraTargetReceiver::CameraTarget->Object().Position();
    EXPECT_EQ(target, spots[0]->CharacterUnlocked->Position() + CameraTargetReceiver::CameraTarget->Offset);

    // Selecting is static and takes the pip's scene object; the id comes from the Character on it,
    // here 2.
    HexGridInteraction::SelectCharacter(spots[1]->CharacterUnlocked.Get());
    EXPECT_EQ(PersistantData::selectedPipID, 2);
}

TEST_F(HexTownTest, ZoomsStayInTheirRange) {
    Open(R"(objects:
  - {name: Camera, Camera: {fieldOfView: 40}}
  - {name: CameraTarget, CameraTargetReceiver: {}}
)");
    auto* target = FindAnyOfType<CameraTargetReceiver>();
    Camera* camera = Camera::Main();
    // The zoom carries over from step to step. The steps of 5 push hard against both ends of the
    // range and the small ones try a slight change from there.
    for (float delta : {5.0f, -5.0f, 0.1f, -0.1f}) {
        target->Zoom(delta);
        EXPECT_GE(camera->fieldOfView, target->minZoom) << delta;
        EXPECT_LE(camera->fieldOfView, target->maxZoom) << delta;
    }
    target->ZoomTocharacter();
    // The focus zoom is reached over a number of frames rather than at once, hence the wait and
    // the tolerance.
    Frames(60);
    EXPECT_NEAR(camera->fieldOfView, target->characterFocusZoom, 1e-3f);
}

TEST(TownRecords, AHexCellDropsTheFractionsOfItsCoordinates) {
    // The fractions are cut off toward zero: -1.7 becomes -1, where rounding down would give -2.
    // The three flags are free, buildable and in development, in that order.
    S_Hex cell(Vec3(2.9f, -1.7f, 0), true, false, true);
    EXPECT_EQ(cell.hexIDx, 2);
    EXPECT_EQ(cell.hexIDy, -1);
    EXPECT_EQ(cell.hexIDz, 0);
    EXPECT_TRUE(cell.isFree && !cell.isBuildable && cell.currentlyInDevelopment);
}

}  // namespace
