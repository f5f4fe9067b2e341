// What a scene read in the background starts preparing: the pages it draws at its start, not those
// of objects authored inactive or of data that nothing draws yet.
#include <gtest/gtest.h>

#include "platform/Atlas.h"
#include "platform/DataNode.h"
#include "platform/PixelImage.h"
#include "platform/Texture.h"
#include "platform/render/GpuTest.h"
#include "platform/render/RenderAssetLoaders.h"
#include "platform/scene/SceneFixture.h"

namespace {
class TextureReadAheadTest : public SceneFixture {
protected:
    static constexpr int kPages = 9;
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        // One sprite on each of nine pages.
        std::string index = "pages: [";
        for (int page = 0; page < kPages; ++page)
            index += fmt::format("{}kit-{}.png", page ? ", " : "", page);
        index += "]\nsprites:\n";
        for (int page = 0; page < kPages; ++page) {
            std::filesystem::create_directories(Resources::BakedRoot() + "/art");
            ASSERT_TRUE(
                PixelImage(8, 8, 4).SavePng(Resources::BakedRoot() + fmt::format("/art/kit-{}.png", page)));
            index += fmt::format(
                "  \"s{}\": {{page: {}, rect: [0, 0, 8, 8], size: [8, 8], pivot: [0.5, 0.5], "
                "border: [0, 0, 0, 0]}}\n",
                page, page);
        }
        Write("baked/art/kit.yaml", index);
        Write("data/quests/icons.yaml", "Icon: kit/s2\n");
        Write("data/themes/grass.yaml", "fill: kit/s3\n");
        Write("templates/hidden.yaml", "name: Hidden\nactive: false\nSpriteRenderer: {sprite: kit/s4}\n");
        AppOptions o;
        o.clock = clock = std::make_shared<ManualClock>();
        o.graphics = true;
        o.width = o.height = 16;
        app = std::make_unique<App>(o);
    }
    void TearDown() override {
        while (Texture::PreparingCount()) Texture::UploadPrepared(1);
        SceneFixture::TearDown();
    }
    static const Texture& Page(const char* sprite) { return FindAtlasPageOf(sprite)->PageTexture(); }
};

TEST_F(TextureReadAheadTest, PreparesOnlyWhatTheSceneDrawsAtItsStart) {
    PrepareTexturesNamedIn(DataNode::Parse(R"(objects:
  - name: Shown
    SpriteRenderer: {sprite: kit/s0}
  - name: Off
    active: false
    children: [{name: Inside, SpriteRenderer: {sprite: kit/s1}}]
  - name: Quests
    AudioSource: {clip: quests/icons}
  - name: Ground
    PathTerrain: {theme: themes/grass}
  - template: hidden
  - name: Faded
    CanvasGroup: {alpha: 0}
    children: [{name: Image, CanvasImage: {sprite: kit/s5}}]
  - name: Picture
    CanvasImage: {sprite: kit/s6}
  - name: Later
    AudioSource: {clip: kit/s7}
  - name: Rain
    ParticleSystem: {sprite: kit/s8, playOnAwake: false}
)",
                                           "test"));
    // Preparing a page again adds nothing: the count tells which were prepared.
    EXPECT_EQ(Texture::PreparingCount(), 3);
    for (const char* drawn : {"kit/s0", "kit/s3", "kit/s6"}) Page(drawn).Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 3) << "the active sprite, the terrain's theme and the image";
    for (const char* later : {"kit/s1", "kit/s2", "kit/s4", "kit/s5", "kit/s7", "kit/s8"})
        Page(later).Prepare();
    EXPECT_EQ(Texture::PreparingCount(), kPages)
        << "inactive objects, a template made inactive, undrawn data, a clear canvas group, a sprite "
           "named by a component that does not draw, particles that wait to play";

    // A template that starts inactive is drawn when the object made from it says it starts active.
    while (Texture::PreparingCount()) Texture::UploadPrepared(1);
    Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1);
    PrepareTexturesNamedIn(DataNode::Parse("objects:\n  - {template: hidden, active: true}\n", "test"));
    EXPECT_EQ(Texture::PreparingCount(), 1);
    Page("kit/s4").Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 1);
}

TEST_F(TextureReadAheadTest, WantsWhatTheSceneMayDrawLater) {
    // A level wants, beside what it draws at its start, the sprites its other components name (a
    // quest giver's portrait) and those of particles that wait to play; inactive objects stay out.
    PrepareTexturesNamedIn(DataNode::Parse(R"(objects:
  - name: Shown
    SpriteRenderer: {sprite: kit/s0}
  - name: Off
    active: false
    SpriteRenderer: {sprite: kit/s1}
  - name: Later
    AudioSource: {clip: kit/s7}
  - name: Rain
    ParticleSystem: {sprite: kit/s8, playOnAwake: false}
)",
                                           "test"),
                           true);
    EXPECT_EQ(Texture::PreparingCount(), 3);
    for (const char* wanted : {"kit/s0", "kit/s7", "kit/s8"}) Page(wanted).Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 3) << "the active sprite, the other component's, the particles'";
    Page("kit/s1").Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 4);
}
}  // namespace
