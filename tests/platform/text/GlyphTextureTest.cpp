// The GPU copy of a glyph atlas that grew mid-frame: shapes queued before still point at the old copy,
// so it lives until the frame's end.
#include "platform/text/GlyphTexture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Texture.h"
#include "platform/render/GpuTest.h"
#include "platform/text/GlyphAtlas.h"

namespace {
class GlyphTextureTest : public GpuTest {
protected:
    void TearDown() override { GlyphTexture::Release(); }
};

TEST_F(GlyphTextureTest, AGrownAtlasKeepsItsOldCopyUntilTheFrameEnds) {
    GlyphAtlas atlas(16, 256);
    const std::vector<uint8_t> ink(size_t(12) * 12, 200);
    ASSERT_TRUE(atlas.Add(12, 12, ink.data()));
    int live = Texture::LiveCount();
    const Texture* before = GlyphTexture::For(atlas);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Width(), 16);

    while (atlas.Width() == 16) ASSERT_TRUE(atlas.Add(12, 12, ink.data()));
    const Texture* after = GlyphTexture::For(atlas);
    EXPECT_EQ(after->Width(), atlas.Width());
    EXPECT_EQ(Texture::LiveCount(), live + 2) << "the old copy is still there for what was queued with it";
    EXPECT_EQ(before->Width(), 16);

    GlyphTexture::EndFrame();
    EXPECT_EQ(Texture::LiveCount(), live + 1);
    EXPECT_EQ(GlyphTexture::For(atlas), after);
}
}  // namespace
