// The skin combiner: which sets a figure wears for its IDs and list positions, and the runtime atlas
// of each apply, which replaces the one before rather than piling up.
#include <gtest/gtest.h>

#include "core/RegisterCore.h"
#include "hub/RegisterHub.h"
#include "hub/parts/PartsContent.h"
#include "hub/parts/SkinCombiner.h"
#include "platform/SkeletalRig.h"
#include "platform/Texture.h"
#include "platform/render/GpuTest.h"
#include "platform/render/RenderAssetLoaders.h"
#include "platform/scene/SceneFixture.h"

namespace {

// Dresses a figure from the small test catalogue and checks the outcome by the sprite names in its
// slots. Figure writes the content, builds an app and loads the scene; a test then sets the choice
// fields, calls Apply and reads the slots through Shown. Without graphics only the choice of sets
// is tested, while the atlas test turns on both graphics and repacking.
class SkinCombinerTest : public SceneFixture {
protected:
    SkinCombiner& Figure(bool graphics, bool repack) {
        // The rig, catalogue, atlas page and project file all have to be on disk before the app is
        // created and the scene loaded.
        parts_content::Write([this](const std::string& p, const std::string& t) { Write(p, t); },
                             Resources::BakedRoot());
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default]\n");
        if (graphics) TestGpu();
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = graphics;
        o.width = o.height = 64;
        o.registerTypes = [] {
            RegisterCore();
            RegisterHub();
        };
        app = std::make_unique<App>(o);
        Write("scenes/Test.yaml", std::string(R"(objects:
  - name: Camera
    at: [0, 0, -10]
    tags: [MainCamera]
    Camera: {orthographic: true, orthographicSize: 8}
  - name: Figure
    RigAnimation: {rig: pip, startClip: wait}
    RigRenderer: {}
    SkinCombiner: {repack: )") + (repack ? "true" : "false") +
                                      "}\n");
        return *Scenes::Load("Test")->Find("Figure")->GetComponent<SkinCombiner>();
    }
    // Looks the attachment up under the slot's own name, which works because the test rig names
    // both alike. A slot without an attachment gives an empty string.
    static std::string Shown(SkinCombiner& c, const char* slot) {
        SkeletalRig& rig = c.rig->Rig();
        const RigAttachment* a = rig.Pose().FindAttachment(rig.Data()->FindSlot(slot), slot);
        if (!a) return "";
        // A repacked sprite is "<atlas>/<old name>": keep the part's own name.
        return a->sprite.substr(a->sprite.rfind('/') + 1);
    }
};

TEST_F(SkinCombinerTest, IdsAndPositionsPickTheSetsAFigureWears) {
    SkinCombiner& c = Figure(false, false);
    struct Row {
        int head, hair;
        const char *headShown, *hairShown;
        const char* why;
    };
    // The order of the rows matters, since each Apply starts from what the last one left. Row two
    // wears hair 23, and that is the hair row three keeps for the unknown 99. Hair 25 has a
    // headTop part without a sprite, so the catalogue's blank sprite fills in.
    const Row rows[] = {
        {12, 24, "head-12", "hair-24", "both found"},
        {99, 23, "head-11", "hair-23", "an unknown head falls back to the first head"},
        {12, 99, "head-12", "hair-23", "an unknown hair keeps the hair worn before"},
        {11, 25, "head-11", "blank", "a part without a picture shows the blank one"},
    };
    for (const Row& r : rows) {
        c._choiceHeadID = r.head;
        c._choiceHairID = r.hair;
        c.Apply();
        EXPECT_EQ(Shown(c, "head"), r.headShown) << r.why;
        EXPECT_EQ(Shown(c, "headTop"), r.hairShown) << r.why;
    }
    // Positions past the end of an array give its first set.
    EXPECT_EQ(c.GetIDOnListNr(1, CoreType::Head), 12);
    // The hairs sit at positions 0 to 2, so 7 is past the end and gives the first one, 23.
    EXPECT_EQ(c.GetIDOnListNr(7, CoreType::Hair), 23);
    // None has no array to look in, so the answer is 0 and not the ID of a set.
    EXPECT_EQ(c.GetIDOnListNr(0, CoreType::None), 0);
    c._choiceHead = 1;
    c._choiceHair = 5;
    // Turns positions into IDs: head position 1 is 12, and hair position 5 is past the end and
    // becomes 23.
    c.ApplyIDfromNR();
    EXPECT_EQ(c._choiceHeadID, 12);
    EXPECT_EQ(c._choiceHairID, 23);
}

TEST_F(SkinCombinerTest, EachApplyReleasesTheAtlasOfTheOneBefore) {
    SkinCombiner& c = Figure(true, true);
    const int faults = Log::FaultCount();
    c._choiceHeadID = 11;
    c._choiceHairID = 23;
    c.Apply();
    Frames(1);
    ASSERT_FALSE(c.RuntimeAtlasName().empty()) << "the first apply repacks";
    // Counted after the first apply, so one runtime atlas is already included and the count must
    // stay level from here on.
    const int textures = Texture::LiveCount();
    // Starts with 12 because 11 is already worn, so each round changes the head.
    for (int head : {12, 11, 12, 11, 12}) {
        // A copy of the name, because Apply replaces it.
        std::string before = c.RuntimeAtlasName();
        c._choiceHeadID = head;
        c.Apply();
        Frames(1);  // drawn from the new page: a sprite of the old one would be missing
        EXPECT_NE(c.RuntimeAtlasName(), before);
        // Hair 23 is worn in each round and so is packed into each atlas, which makes it a fair
        // probe for both the old page and the new.
        EXPECT_FALSE(AtlasHasSprite(before + "/parts/hair-23")) << "the page before is gone";
        EXPECT_TRUE(AtlasHasSprite(c.RuntimeAtlasName() + "/parts/hair-23"));
    }
    EXPECT_EQ(Texture::LiveCount(), textures);
    EXPECT_EQ(Shown(c, "head"), "head-12");
    EXPECT_EQ(Log::FaultCount(), faults) << Log::FirstFault();
}

}  // namespace
