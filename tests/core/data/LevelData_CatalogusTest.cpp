// Level lookups by number in the catalogue, and the data assets read from content.
#include "core/CoreFixture.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData_Catalogus.h"

namespace {

// Covers the level catalogue from two sides: number lookups on a catalogue built in memory, and
// the same types read from YAML through Resources. The first needs no files. The second writes its
// assets before loading them, then checks written values, defaults and references between assets.
class LevelDataTest : public CoreFixture {};

TEST_F(LevelDataTest, LookupsByNumberStopAtTheLastLevel) {
    LevelData a, b, c;
    LevelData_Catalogus catalogue;
    // The catalogue holds plain pointers, so the levels are declared before it and outlive it.
    catalogue._Levels = {&a, &b, &c};
    struct Row {
        int level;
        bool haveNext, have;
        LevelData* data;
    };
    // Numbers are list positions, so three levels answer to 0, 1 and 2. From 2 the next would be
    // 3, which is past the end. From -1 the next is 0, which exists, so HaveNextLevel is true
    // although -1 itself is no level.
    for (const Row& row : {Row{0, true, true, &a}, Row{1, true, true, &b}, Row{2, false, true, &c},
                           Row{3, false, false, nullptr}, Row{-1, true, false, nullptr}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(catalogue.HaveNextLevel(row.level), row.haveNext);
        EXPECT_EQ(catalogue.HaveLevel(row.level), row.have);
        EXPECT_EQ(catalogue.GetLevelData(row.level), row.data);
    }
}

TEST_F(LevelDataTest, AssetsAreReadFromContentWithTheirDefaultsForWhatIsNotWritten) {
    Write("data/GameplayData.yaml",
          "type: GameplayData\nretryCosts: 80\nquest_Bits_Color: \"#7ee0ff\"\nspriteLit: SpriteLit\n");
    Write("data/levels/a.yaml", "type: LevelData\nName: A\nLevel: 0\n");
    Write("data/levels/b.yaml",
          "type: LevelData\nName: B\nLevelName: Levels/B\nSceneName: Level_B\nLevel: 1\n");
    Write("data/Catalogue.yaml",
          "type: LevelData_Catalogus\n_tutorialLevel: levels/a\n_Levels: [levels/a, levels/b]\n");
    const GameplayData* tuning = Resources::Load<GameplayData>("GameplayData");
    EXPECT_EQ(tuning->RetryCosts(), 80);
    EXPECT_EQ(tuning->MaxAdsPerSession(), 10.0f);
    EXPECT_EQ(tuning->Quest_Bits_Color(), Colors::Hex("#7ee0ff"));
    ASSERT_NE(tuning->SpriteLit(), nullptr);
    EXPECT_EQ(tuning->SpriteLit()->Kind(), MaterialKind::Lit);
    EXPECT_EQ(tuning->SpriteUnlit(), nullptr) << "unset assets stay null";
    const LevelData_Catalogus* catalogue = Resources::Load<LevelData_Catalogus>("Catalogue");
    ASSERT_EQ(catalogue->GetLevelDataList().size(), 2u);
    // Both fields name levels/a; equal addresses mean that a change through one reference shows
    // through the other.
    EXPECT_EQ(catalogue->_tutorialLevel, catalogue->GetLevelData(0)) << "one asset, loaded once";
    EXPECT_EQ(catalogue->GetLevelData(1)->SceneName, "Level_B");
    EXPECT_EQ(catalogue->GetLevelData(1)->LevelName.key, "Levels/B");
    EXPECT_EQ(catalogue->GetLevelData(0)->SceneName, "default") << "unset, the loader asks for 'default'";
}

}  // namespace
