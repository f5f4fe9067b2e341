// What TerrainMesh makes from a theme, without drawing: parts per texture, colours, and bounded work
// whatever numbers a theme or a terrain is given.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/Sprite.h"
#include "platform/TerrainTheme.h"
#include "platform/Texture.h"
#include "platform/terrain/TerrainMesh.h"

namespace {
// Builds terrain meshes directly from points, a shape and a theme, and inspects their parts,
// vertices and tuft counts without drawing. The tests share one hill, 100 wide and 55 high, and
// change the points, the theme or the shape to reach each case. The theme points at the fixture's
// own sprites, so giving a sprite another texture changes the next Build without touching the
// theme.
const std::vector<Vec2> kHill = {{0, 0}, {100, 0}, {100, 40}, {60, 55}, {30, 45}, {0, 50}};

// Sums signed areas in x and y, so the result is positive only if anticlockwise triangles prevail.
// It takes in every triangle of the part, and the t + 2 bound skips an incomplete last one.
float FillArea(const Geometry& g) {
    float area = 0;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        Vec3 a = g.vertices[g.indices[t]].position, b = g.vertices[g.indices[t + 1]].position,
             c = g.vertices[g.indices[t + 2]].position;
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

class TerrainMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One shared page by default, so nothing forces the fill, edge and tufts into separate
        // parts.
        for (Sprite* s : {&pattern, &edge, &tuft}) s->texture = &page;
        tuft.pivot = {0.5f, 0};
        tuft.pixels = {0, 0, 20, 20};
        theme.pattern = &pattern;
        theme.edge = &edge;
        theme.tufts = {TerrainTuft{.sprite = &tuft, .density = 0.3f}};
    }
    Texture page, other;  // never uploaded: only their addresses matter here
    Sprite pattern, edge, tuft;
    TerrainTheme theme;
};

TEST_F(TerrainMeshTest, PartsFollowTexturesAndColumnsFillFirst) {
    std::vector<Vec2> narrow = kHill, wide = kHill;
    for (Vec2& p : narrow) p.x += 10;  // clear of the column lines at 0 and 120
    for (Vec2& p : wide) p.x *= 6;
    TerrainMesh mesh;
    mesh.Build(narrow, {}, &theme);
    ASSERT_EQ(mesh.Parts().size(), 1u) << "one page, one column: fill, edge and tufts in one part";
    EXPECT_GT(mesh.TuftCount(), 0);

    // Reuses the same mesh, so each Build has to discard the earlier parts. Columns are at most
    // 128 wide, and 600 / 128 is about 4.7, hence at least five.
    mesh.Build(wide, {}, &theme);
    EXPECT_GE(mesh.Parts().size(), 5u) << "600 wide: cut into columns";
    for (const auto& part : mesh.Parts()) {
        float lo = INFINITY, hi = -INFINITY;
        for (const DrawVertex& v : part.geometry.vertices)
            lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        EXPECT_LE(hi - lo, 128 + 8) << "a column, with what sticks out of its side";
    }

    pattern.texture = &other;
    mesh.Build(wide, {}, &theme);
    // Counts the leading parts that use the fill's texture; from there on, none may use it again.
    size_t firstOnPage = 0;
    while (firstOnPage < mesh.Parts().size() && mesh.Parts()[firstOnPage].texture == &other) ++firstOnPage;
    EXPECT_GT(firstOnPage, 0u);
    for (size_t i = firstOnPage; i < mesh.Parts().size(); ++i)
        EXPECT_EQ(mesh.Parts()[i].texture, &page) << "all the fill goes before any edge";
}

TEST_F(TerrainMeshTest, FillShadesFromTopColourToBottomColour) {
    theme.fillTop = Colors::Hex("#ffffff");
    theme.fillBottom = Colors::Hex("#000000");
    pattern.texture = &other;  // the fill alone in part 0
    TerrainMesh mesh;
    // A smoothness of 1 keeps the outline on its points, so the heights run exactly from 0 to 55.
    mesh.Build(kHill, {.smoothness = 1}, &theme);
    for (const DrawVertex& v : mesh.Parts()[0].geometry.vertices) {
        // Black at the bottom and white at the top: a vertex at height 40 should be 40 / 55 x 255,
        // about 185. The tolerance covers rounding to whole colour steps.
        float expected = v.position.y / 55.0f * 255.0f;
        EXPECT_NEAR(v.color.r, expected, 1.5f) << "at height " << v.position.y;
    }
}

TEST_F(TerrainMeshTest, OutlandishSettingsStillBuildABoundedMesh) {
    struct Case {
        const char* name;
        std::function<void(TerrainTheme&, TerrainShape&)> set;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Case> cases = {
        {"a tiny pattern", [](TerrainTheme& t, TerrainShape&) { t.patternSize = 1e-4f; }},
        {"a tiny edge repeat", [](TerrainTheme& t, TerrainShape&) { t.edgeRepeat = 1e-5f; }},
        {"a huge smoothness", [](TerrainTheme&, TerrainShape& s) { s.smoothness = 1000000; }},
        {"a huge tuft density", [](TerrainTheme& t, TerrainShape&) { t.tufts[0].density = 1e9f; }},
        {"no margin", [](TerrainTheme&, TerrainShape& s) { s.margin = 0, s.solid = TerrainSolid::Outside; }},
        {"a margin of NaN",
         [nan](TerrainTheme&, TerrainShape& s) { s.margin = nan, s.solid = TerrainSolid::Outside; }},
        {"NaN sizes",
         [nan](TerrainTheme& t, TerrainShape&) { t.patternSize = t.edgeRepeat = t.edgeWidth = nan; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one outlandish value does not carry over to the next.
        TerrainTheme t = theme;
        TerrainShape shape;
        c.set(t, shape);
        TerrainMesh mesh;
        mesh.Build(kHill, shape, &t);
        ASSERT_FALSE(mesh.Parts().empty()) << c.name;
        size_t vertices = 0;
        for (const auto& part : mesh.Parts()) {
            vertices += part.geometry.vertices.size();
            for (const DrawVertex& v : part.geometry.vertices) {
                // Catches NaN as well as infinity, and stops at the first bad vertex instead of
                // reporting thousands.
                ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << c.name;
                ASSERT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y)) << c.name;
            }
        }
        // Taken literally, a pattern of 1e-4 would cut this hill into hundreds of billions of
        // tiles, so the sizes have to be limited before any cutting.
        EXPECT_LT(vertices, 2'000'000u) << c.name;
        EXPECT_TRUE(mesh.FillClean()) << c.name;
        // Allows four tufts per unit of length, however high the density asked for.
        EXPECT_LE(mesh.TuftCount(), 4 * 400) << c.name << ": the outline is under 400 long";
    }
}

TEST_F(TerrainMeshTest, TooFewPointsDrawNothing) {
    TerrainMesh mesh;
    // Two equal points count as too few, since they leave no stretch to build on.
    for (const std::vector<Vec2>& points : {std::vector<Vec2>{}, {{1, 1}}, {{2, 2}, {2, 2}}}) {
        mesh.Build(points, {}, &theme);
        EXPECT_TRUE(mesh.Parts().empty()) << points.size() << " points";
    }
    // An open path encloses nothing, so the solid below it has to be added by the build, and its
    // triangles must come out anticlockwise.
    mesh.Build({{0, 0}, {5, 0}}, {.closed = false, .solid = TerrainSolid::Below}, &theme);
    EXPECT_FALSE(mesh.Parts().empty()) << "two points make a path";
    EXPECT_GT(FillArea(mesh.Parts()[0].geometry), 0);
}
}  // namespace
