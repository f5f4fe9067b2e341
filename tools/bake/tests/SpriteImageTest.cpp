/*
 * Checks two pixel operations on tiny images whose results can be worked out by hand: spreading
 * colour into clear pixels, and placing a sprite with its edge repeated.
 */
#include "SpriteImage.h"

#include <gtest/gtest.h>

TEST(SpriteImage, BleedsColourIntoClearPixelsAndLeavesThemClear) {
    // One opaque red pixel in the corner of a clear 4x1 strip.
    SpriteImage image(4, 1);
    uint8_t red[4] = {255, 0, 0, 255};
    std::copy(red, red + 4, image.At(0, 0));
    image.BleedColour(2);
    for (int x = 1; x <= 2; ++x) {
        EXPECT_EQ(image.At(x, 0)[0], 255) << x;
        EXPECT_EQ(image.At(x, 0)[3], 0) << x;
    }
    // Relies on a new image starting out as all zeros.
    EXPECT_EQ(image.At(3, 0)[0], 0) << "two rings deep only";
}

TEST(SpriteImage, ExtrudesEdgesAroundAPlacedSprite) {
    SpriteImage sprite(2, 2);
    // Gives the four pixels the red values 10, 20, 30 and 40 in reading order, so each page corner
    // shows which pixel it came from.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) sprite.At(x, y)[0] = static_cast<uint8_t>(10 * (1 + x + 2 * y));
    SpriteImage page(8, 8);
    page.PlaceExtruded(sprite, 3, 3, 2);
    EXPECT_EQ(page.At(1, 1)[0], 10);  // top-left corner repeats the sprite's top-left pixel
    EXPECT_EQ(page.At(6, 1)[0], 20);
    EXPECT_EQ(page.At(1, 6)[0], 30);
    EXPECT_EQ(page.At(6, 6)[0], 40);
    EXPECT_EQ(page.At(0, 0)[0], 0) << "nothing beyond the rim";
    // At x 1 a rim of 2 would start at column -1.
    EXPECT_THROW(page.PlaceExtruded(sprite, 1, 3, 2), ImageError);
}
