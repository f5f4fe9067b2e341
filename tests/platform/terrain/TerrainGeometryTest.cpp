// The terrain's geometry without drawing: the curve, the solid region, its triangles and tiles, the
// edge band, tufts and where new points go.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/terrain/AutoPoint.h"
#include "platform/terrain/EarClipper.h"
#include "platform/terrain/EdgeStrip.h"
#include "platform/terrain/SolidRegion.h"
#include "platform/terrain/TerrainCurve.h"
#include "platform/terrain/TileGrid.h"
#include "platform/terrain/TuftScatter.h"

namespace {
using Path = std::vector<Vec2>;

// Even-odd point in polygon; a cave's doubled cut adds nothing, as it is crossed twice or not at all.
bool Inside(const Path& poly, Vec2 p) {
    bool in = false;
    // j trails i by one and starts at the last point, so the closing side is tested too. With no
    // points the loop never runs and the answer is false.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Counts the sides crossed by a ray going right from p. The two comparisons differ only
        // when the side's ends have different heights, so the division is never by zero, and a
        // corner level with p is not counted twice. In the comb, (5, 5) crosses only x = 60 and is
        // inside, while (15, 20) crosses x = 20, 40, 50 and 60 and is outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Signed: (0, 0), (1, 0), (0, 1) gives 0.5, and the same corners clockwise give -0.5.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Strict on all three sides, so a point on an edge is in neither neighbour, and a clockwise
// triangle contains nothing.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return TriangleArea(a, b, p) > 0 && TriangleArea(b, c, p) > 0 && TriangleArea(c, a, p) > 0;
}

// A base 10 high with three teeth up to 30, anticlockwise. The gaps at x 10 to 20 and 40 to 50
// make it concave.
Path Comb() {
    return {{0, 0},   {60, 0},  {60, 30}, {50, 30}, {50, 10}, {40, 10},
            {40, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
}
// Five tips at radius 30 alternate with five notches at radius 12, a tenth of a turn apart.
Path Star() {
    Path p;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 12.0f : 30.0f, a = float(i) * 0.6283f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}
// A cave room: a floor with a bump, walls, a ceiling.
Path Room() { return {{0, 0}, {40, 0}, {60, 12}, {80, 0}, {120, 0}, {120, 60}, {60, 70}, {0, 60}}; }

TEST(TerrainGeometryTest, SmoothOutlinePassesThroughThePointsAndStaysNearThePath) {
    struct Case {
        const char* name;
        Path points;
        bool closed;
    };
    // The repeats case has a doubled point and ends on its first one, which gives stretches of no
    // length that must not reach the output.
    std::vector<Case> cases = {
        {"square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true},
        {"comb", Comb(), true},
        {"star", Star(), true},
        {"hills", {{0, 0}, {30, 12}, {45, 2}, {46, 3}, {90, 0}}, false},
        {"repeats", {{0, 0}, {0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        Path out;
        TerrainCurve::Smooth(c.points, c.closed, 8, out);
        float longest = 0;
        // Leaves out the closing stretch of a closed path, so the tolerance below comes only from
        // the listed neighbours: 0.2 x 40 = 8 for the square.
        for (size_t i = 0; i + 1 < c.points.size(); ++i)
            longest = std::max(longest, glm::length(c.points[i + 1] - c.points[i]));
        for (Vec2 p : c.points) EXPECT_LT(TerrainCurve::DistanceToPath(out, c.closed, p), 1e-4f) << c.name;
        for (Vec2 p : out)
            EXPECT_LT(TerrainCurve::DistanceToPath(c.points, c.closed, p), 0.2f * longest) << c.name;
        // The small factor leaves room for rounding in pieces cut right at the minimum length.
        for (size_t i = 0; i + 1 < out.size(); ++i)
            EXPECT_GE(glm::length(out[i + 1] - out[i]), TerrainCurve::kMinPiece * 0.999f)
                << c.name << " " << i;
        // A closed outline does not repeat its first point, so the piece from last to first is
        // missed by the loop above and checked here.
        if (c.closed) {
            EXPECT_GE(glm::length(out.front() - out.back()), TerrainCurve::kMinPiece) << c.name;
        }
        // For repeats this asks for more than 24 points, although only four of its six are
        // distinct.
        EXPECT_GT(out.size(), c.points.size() * 4) << c.name;

        Path straight;
        // A smoothness of 1 must add no curve: what comes out still lies on the straight path.
        TerrainCurve::Smooth(c.points, c.closed, 1, straight);
        for (Vec2 p : straight)
            EXPECT_LT(TerrainCurve::DistanceToPath(c.points, c.closed, p), 1e-4f) << c.name;
    }
}

TEST(TerrainGeometryTest, SolidRegionPutsTheAirOnTheRightOfTheEdge) {
    struct Case {
        const char* name;
        Path points;
        bool closed;
        TerrainSolid solid;
        Vec2 solidPoint, airPoint;
    };
    // The comb and the hills are also passed in reverse, since the result must not depend on which
    // way the path was drawn.
    Path hills = {{0, 0}, {30, 10}, {60, 0}}, comb = Comb();
    std::vector<Case> cases = {
        {"island", Comb(), true, TerrainSolid::Inside, {5, 5}, {15, 20}},
        {"island drawn clockwise",
         Path(comb.rbegin(), comb.rend()),
         true,
         TerrainSolid::Inside,
         {5, 5},
         {-5, 5}},
        {"cave", Room(), true, TerrainSolid::Outside, {60, 5}, {60, 30}},
        {"ground", hills, false, TerrainSolid::Below, {30, 5}, {30, 15}},
        {"ground drawn leftwards",
         Path(hills.rbegin(), hills.rend()),
         false,
         TerrainSolid::Below,
         {30, 5},
         {30, 15}},
        {"ceiling", hills, false, TerrainSolid::Above, {30, 15}, {30, 5}},
    };
    for (const Case& c : cases) {
        SolidRegion r = SolidRegion::Make(c.points, c.closed, c.solid, 40);
        // A positive area means anticlockwise, which the triangle checks further down also count
        // on.
        EXPECT_GT(PolygonArea::Double(r.polygon), 0) << c.name;
        EXPECT_TRUE(Inside(r.polygon, c.solidPoint)) << c.name;
        EXPECT_FALSE(Inside(r.polygon, c.airPoint)) << c.name;
        // A closed edge of n points has n pieces and an open one n - 1; the wrap to point 0 is
        // needed only for the closing piece.
        size_t n = r.edge.size(), segments = r.edgeClosed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            // Steps half a unit to each side of the piece's middle. That is far less than the
            // 10-wide teeth and gaps, so neither probe can reach across to another side.
            Vec2 a = r.edge[i], b = r.edge[(i + 1) % n], mid = (a + b) * 0.5f,
                 normal = EdgeStrip::AirNormal(a, b);
            EXPECT_FALSE(Inside(r.polygon, mid + normal * 0.5f)) << c.name << " piece " << i;
            EXPECT_TRUE(Inside(r.polygon, mid - normal * 0.5f)) << c.name << " piece " << i;
        }
    }
}

TEST(TerrainGeometryTest, TrianglesAndTilesCoverTheSolidOnceWithoutOverlap) {
    struct Case {
        const char* name;
        Path points;
        bool closed;
        TerrainSolid solid;
    };
    std::vector<Case> cases = {
        {"square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, TerrainSolid::Inside},
        {"comb", Comb(), true, TerrainSolid::Inside},
        {"star", Star(), true, TerrainSolid::Inside},
        {"cave", Room(), true, TerrainSolid::Outside},
        {"ground", {{0, 0}, {20, 15}, {25, -5}, {60, 0}}, false, TerrainSolid::Below},
    };
    for (const Case& c : cases) {
        Path outline;
        TerrainCurve::Smooth(c.points, c.closed, 4, outline);
        SolidRegion r = SolidRegion::Make(outline, c.closed, c.solid, 20);
        std::vector<uint32_t> tris;
        EXPECT_TRUE(EarClipper::Triangulate(r.polygon, tris)) << c.name;
        // Stops the test here if it fails, as the loops below read the indices three at a time.
        ASSERT_EQ(tris.size() % 3, 0u);
        TiledPieces tiles;
        TileGrid::Cut(r.polygon, tris, 7.5f, tiles);

        float area = 0, tiledArea = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            float a = TriangleArea(r.polygon[tris[t]], r.polygon[tris[t + 1]], r.polygon[tris[t + 2]]);
            // Checked for each triangle because the sum is signed: a clockwise one would otherwise
            // cancel the area of an overlap.
            EXPECT_GE(a, 0) << c.name << " triangle " << t / 3 << " is clockwise";
            area += a;
        }
        for (size_t t = 0; t < tiles.triangles.size(); t += 3) {
            Vec2 a = tiles.positions[tiles.triangles[t]], b = tiles.positions[tiles.triangles[t + 1]],
                 d = tiles.positions[tiles.triangles[t + 2]];
            tiledArea += TriangleArea(a, b, d);
            // All three corners in the same tile, each placed right within it.
            Vec2 cell = glm::floor(((a + b + d) / 3.0f) / 7.5f) * 7.5f;
            for (uint32_t k = 0; k < 3; ++k) {
                uint32_t v = tiles.triangles[t + k];
                // The tile was picked by the triangle's centre because a corner on a border
                // belongs to two tiles. With a centre at x = 10 the tile starts at 7.5, so a
                // corner at x = 15 must read 1, its right side, and not 0 of the next tile.
                Vec2 expected = (tiles.positions[v] - cell) / 7.5f;
                EXPECT_NEAR(tiles.inTile[v].x, expected.x, 1e-3f) << c.name;
                EXPECT_NEAR(tiles.inTile[v].y, expected.y, 1e-3f) << c.name;
            }
        }
        // Double gives twice the signed area, hence the half. Matching totals alone could hide a
        // gap balanced by an overlap, which the samples below rule out.
        float expected = 0.5f * PolygonArea::Double(r.polygon);
        EXPECT_NEAR(area, expected, expected * 1e-4f) << c.name;
        EXPECT_NEAR(tiledArea, expected, expected * 1e-4f) << c.name;

        // Every sample inside the solid lies in exactly one triangle, and none outside lies in any.
        Vec2 lo = r.polygon[0], hi = r.polygon[0];
        for (Vec2 p : r.polygon) lo = glm::min(lo, p), hi = glm::max(hi, p);
        int wrong = 0;
        // The uneven offsets and steps keep samples away from the round coordinates of the shapes,
        // since a point exactly on a shared side would count as a hit in neither triangle.
        for (float y = lo.y + 0.37f; y < hi.y; y += 1.91f)
            for (float x = lo.x + 0.23f; x < hi.x; x += 1.73f) {
                Vec2 p{x, y};
                int hits = 0;
                for (size_t t = 0; t < tris.size(); t += 3)
                    hits += InTriangle(p, r.polygon[tris[t]], r.polygon[tris[t + 1]], r.polygon[tris[t + 2]]);
                // Two hits mean an overlap, and none inside the solid means a hole. Tallying them
                // gives one failure per case instead of one per sample.
                if (hits != (Inside(r.polygon, p) ? 1 : 0)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(TerrainGeometryTest, SelfCrossingOutlineStillEnds) {
    // A figure of eight, both lobes anticlockwise-looking from where the clipper starts.
    Path eight;
    // Points 0 and 20 both fall at the origin, where the outline crosses itself.
    for (int i = 0; i < 40; ++i) {
        float t = float(i) / 40 * 6.2832f;
        eight.push_back({30 * std::sin(t), 15 * std::sin(2 * t)});
    }
    std::vector<uint32_t> tris;
    // False reports that the outline could not be clipped properly; the call must still return.
    EXPECT_FALSE(EarClipper::Triangulate(eight, tris));
    // A simple polygon of n corners has n - 2 triangles, so the 40 points here allow at most 38,
    // or 114 indices.
    EXPECT_LE(tris.size(), 3 * (eight.size() - 2));
}

TEST(TerrainGeometryTest, EdgeStripFollowsTheOutlineAndRepeatsItsPicture) {
    // Ground walked right to left (air above), 15 long, pictures 6 long: 6 + 6 + 3.
    Path edge = {{15, 0}, {0, 0}};
    EdgeStripMesh strip;
    EdgeStrip::Build(edge, false, {.width = 4, .solidShare = 0.75f, .repeat = 6}, strip);
    // Three pieces of two triangles each, with three indices per triangle.
    ASSERT_EQ(strip.triangles.size(), 18u);
    float covered = 0;
    for (size_t t = 0; t < strip.triangles.size(); t += 3)
        covered += TriangleArea(strip.positions[strip.triangles[t]], strip.positions[strip.triangles[t + 1]],
                                strip.positions[strip.triangles[t + 2]]);
    EXPECT_NEAR(covered, 15 * 4, 1e-3f) << "anticlockwise, and no piece twice";
    for (size_t v = 0; v < strip.positions.size(); ++v) {
        // Three quarters of the width of 4 lies in the solid, so the band runs from -3 to 1, and
        // the upper half of the picture belongs to the air side.
        EXPECT_NEAR(strip.positions[v].y, strip.uv[v].y > 0.5f ? 1.0f : -3.0f, 1e-4f) << "air side up";
        EXPECT_NEAR(strip.normals[v].y, 1, 1e-5f);
        EXPECT_GE(strip.uv[v].x, 0);
        EXPECT_LE(strip.uv[v].x, 1);
    }
    // Each piece has four vertices, so 8 to 11 are the third piece, and its far end is 3 / 6 of
    // the way through the picture.
    EXPECT_NEAR(strip.uv[9].x, 0.5f, 1e-4f) << "the last piece is half a picture";

    // Round a bend the band keeps its width: corners sit `width` apart across it.
    Path bend;
    TerrainCurve::Smooth({{40, 0}, {0, 0}, {0, 40}}, false, 8, bend);
    // The strip still holds the straight band, so Build must replace its contents; leftovers would
    // fail the distance checks.
    EdgeStrip::Build(bend, false, {.width = 2, .solidShare = 0.5f, .repeat = 0}, strip);
    // Takes the first and fourth vertex of each piece. Half of a width of 2 puts both 1 from the
    // path, with some slack for the bend.
    for (size_t q = 0; q < strip.positions.size(); q += 4) {
        Vec2 inner = strip.positions[q], outer = strip.positions[q + 3];
        EXPECT_NEAR(TerrainCurve::DistanceToPath(bend, false, inner), 1, 0.15f);
        EXPECT_NEAR(TerrainCurve::DistanceToPath(bend, false, outer), 1, 0.15f);
    }
}

TEST(TerrainGeometryTest, TuftsGrowOnlyOnTheirSlopesAtTheirDensity) {
    Path outline;
    TerrainCurve::Smooth(Room(), true, 6, outline);
    SolidRegion r = SolidRegion::Make(outline, true, TerrainSolid::Outside, 20);
    // The lengths are added up by the same slope limits as the two rules, so the expected counts
    // come from the edge itself.
    float flatLength = 0, ceilingLength = 0;
    for (size_t i = 0; i < r.edge.size(); ++i) {
        Vec2 a = r.edge[i], b = r.edge[(i + 1) % r.edge.size()];
        float slope = TuftScatter::Slope(a, b);
        if (slope <= 30) flatLength += glm::length(b - a);
        if (slope >= 150) ceilingLength += glm::length(b - a);
    }
    std::vector<TuftRule> rules = {{.density = 0.5f, .minSlope = 0, .maxSlope = 30},
                                   {.density = 0.25f, .minSlope = 150, .maxSlope = 180}};
    std::vector<TuftSpot> spots;
    TuftScatter::Place(r.edge, true, rules, 7, spots);
    int counts[2] = {0, 0};
    for (const TuftSpot& s : spots) {
        ++counts[s.rule];
        // The angle from straight up: 0 for a floor, 180 for a ceiling. The clamp matters because
        // acos of a value rounded just past 1 is NaN.
        float slope = glm::degrees(std::acos(std::clamp(s.normal.y, -1.0f, 1.0f)));
        EXPECT_GE(slope, rules[s.rule].minSlope - 1e-3f);
        EXPECT_LE(slope, rules[s.rule].maxSlope + 1e-3f);
        EXPECT_LT(TerrainCurve::DistanceToPath(r.edge, true, s.position), 1e-3f);
        EXPECT_GE(s.scale, 0.8f);
        EXPECT_LE(s.scale, 1.2f);
    }
    // Allows 30 percent either way: 100 units of floor at density 0.5 would pass with 35 to 65
    // tufts.
    EXPECT_NEAR(counts[0], flatLength * 0.5f, flatLength * 0.5f * 0.3f);
    EXPECT_NEAR(counts[1], ceilingLength * 0.25f, ceilingLength * 0.25f * 0.3f);

    std::vector<TuftSpot> again;
    // The same seed must give the same spots in the same order, so a rebuild does not move the
    // tufts.
    TuftScatter::Place(r.edge, true, rules, 7, again);
    ASSERT_EQ(again.size(), spots.size());
    for (size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(again[i].position, spots[i].position);
}

TEST(TerrainGeometryTest, AutoPointsJoinTheNearestStretchOrExtendTheEnds) {
    struct Case {
        const char* name;
        Path points;
        bool closed;
        Vec2 p;
        // Where the new point is inserted: it goes before the point now at this index, and an
        // index equal to the size appends it.
        size_t index;
    };
    // Listed clockwise from the top left, so the right side joins points 1 and 2 and gives index
    // 2. The left side is the closing stretch from 3 to 0, where the point goes at the end, index
    // 4, and not at 0.
    Path square = {{-16, 4}, {16, 4}, {16, -4}, {-16, -4}};
    Path line = {{0, 0}, {10, 0}, {20, 0}};
    std::vector<Case> cases = {
        {"empty", {}, true, {1, 1}, 0},
        {"one point", {{0, 0}}, false, {1, 1}, 1},
        {"right of the square", square, true, {20, 0}, 2},
        {"below the square", square, true, {0, -10}, 3},
        {"left of the square, closing stretch", square, true, {-20, 0}, 4},
        {"past the end", line, false, {30, 2}, 3},
        {"before the start", line, false, {-8, 1}, 0},
        {"beside the middle", line, false, {14, 3}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoPoint::InsertIndex(c.points, c.closed, c.p), c.index) << c.name;
}
}  // namespace
