// The game's own pip catalogue: each pip flies with its own tuning and carries as much as its own
// limit allows, and the first pip keeps the tuning the first level was built for.
#include <fstream>
#include <set>

#include "core/data/PersistantData.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/PipFixture.h"

namespace {

// The line without its ", image: ..." entries (each up to the next ',' or '}').
std::string WithoutPictures(const std::string& line) {
    const std::string key = ", image: ";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = line.find(key, from)) != std::string::npos;) {
        out += line.substr(from, at - from);
        from = line.find_first_of(",}", at + key.size());
        if (from == std::string::npos) return out;
    }
    return out + line.substr(from);
}

class PipCatalogue : public PipScene {
protected:
    void SetUp() override {
        const std::string game = Resources::ContentRoot();  // before the fixture points at its own folder
        PipScene::SetUp();
        for (const char* name :
             {"catalog", "sunny", "tinker", "dreamer", "default", "tinker-flight", "dreamer-flight"}) {
            std::ifstream in(game + "/data/pips/" + name + ".yaml");
            ASSERT_TRUE(in) << name;
            std::string text, line;
            // The models are hub templates with rigs and art that this folder does not hold, and the
            // skins' pictures are art too.
            while (std::getline(in, line))
                if (line.rfind("_model:", 0) != 0) text += WithoutPictures(line) + "\n";
            Write(std::string("data/pips/") + name + ".yaml", text);
        }
    }
};

TEST_F(PipCatalogue, EachPipFliesWithItsOwnTuningAndCarryLimit) {
    Fly("  - name: Builder\n    CharacterConstructor: {characterCatalog: pips/catalog, flightControlled: "
        "/Pip}\n");
    auto* catalogue = Resources::Load<CharacterInfoCatalog>("pips/catalog");
    const auto& pips = catalogue->CharacterInfos();
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0]->GetFlightSettings()->AssetPath(),
              "pips/default");  // what the first level is flown with

    auto& builder = *Find("Builder")->GetComponent<CharacterConstructor>();
    auto* backpack = Find("Pip")->AddComponent<PickupBackpack>();
    std::set<int> limits;
    std::set<float> thrusts;
    for (const CharacterInfo* info : pips) {
        PersistantData::selectedCharacterInfo = info;
        builder.CreateCharacter();
        FlightControlled& pip = Pip();
        const FlightSettings& s = *info->GetFlightSettings();
        EXPECT_EQ(pip.flightSettings, &s) << info->CharacterName();
        EXPECT_EQ(Body().mass, s.p_Mass) << info->CharacterName();
        // The backpack's limit is the flown pip's tuning: the pip it was set up with, and its settings.
        backpack->Init(pip);
        EXPECT_EQ(backpack->_flightcontrol.Get(), &pip);
        EXPECT_TRUE(backpack->CanCollect());
        limits.insert(s.O_MaxPickupCarryAmount());
        thrusts.insert(s.s_inputforce_X);
        // The fall force grows with the square of the speed: past this a thrown pip runs away.
        EXPECT_LT(s.p_DropSpeed + 9.81f * s.p_Mass + s.f_MaxVelocity * s.f_MaxVelocity,
                  s.p_Mass * s.p_LinearDrag * s.f_MaxVelocity)
            << info->CharacterName();
        for (int rating : {info->Speed(), info->Agility(), info->Weight()}) {
            EXPECT_GE(rating, 0);
            EXPECT_LE(rating, 5);
        }
    }
    EXPECT_EQ(limits.size(), 3u) << "each pip carries its own number of items";
    EXPECT_EQ(thrusts.size(), 3u) << "each pip has its own thrust";
}

}  // namespace
