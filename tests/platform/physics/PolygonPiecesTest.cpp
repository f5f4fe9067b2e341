/*
 * Splits sample outlines and checks that the pieces are convex, keep to the corner limit and
 * together have the area of the outline they came from. Outlines that enclose no area must be
 * refused.
 */
#include "platform/physics/PolygonPieces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(PolygonPiecesTest, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        size_t maxPieces;
    };
    std::vector<Vec2> wheel;  // 12 corners, convex, too many for one piece
    // 0.5236 is about pi / 6, so twelve steps go once round a circle of radius 5.
    for (int i = 0; i < 12; ++i) wheel.push_back({std::cos(i * 0.5236f) * 5, std::sin(i * 0.5236f) * 5});
    std::vector<Case> cases = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1},
        {"ell", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 2},
        {"comb",
         {{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
         6},
        {"wheel", wheel, 2},
        {"repeats and straight corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Vec2>> pieces;
        ASSERT_TRUE(PolygonPieces::Split(c.outline, 8, pieces)) << c.name;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
        float area = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_TRUE(PolygonPieces::IsConvex(piece)) << c.name;
            // Summed with its sign, so each piece should wind the positive way even when the
            // outline is clockwise; only the outline's own sign is dropped below.
            area += PolygonPieces::DoubleArea(piece);
        }
        EXPECT_NEAR(area, std::fabs(PolygonPieces::DoubleArea(c.outline)), 1e-3f) << c.name;
    }
}

TEST(PolygonPiecesTest, DegenerateOutlinesGiveNothing) {
    std::vector<std::vector<Vec2>> pieces;
    EXPECT_FALSE(PolygonPieces::Split({{0, 0}, {1, 1}}, 8, pieces));
    // Enough corners for a polygon, but all on one line.
    EXPECT_FALSE(PolygonPieces::Split({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8, pieces));
    EXPECT_TRUE(pieces.empty());
}
}  // namespace
