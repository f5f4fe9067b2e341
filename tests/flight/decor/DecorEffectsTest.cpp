// Decoration effects: the fan's turn, the fading sprite, the turning background's sorting and its
// wrapped rotation, and the glow switch.
#include "flight/decor/AutoSorter.h"
#include "flight/decor/FadeSprite.h"
#include "flight/decor/LightController.h"
#include "flight/decor/RotateBackground.h"
#include "flight/decor/RotateFan.h"
#include "flight/hazards/HazardFixture.h"
#include "platform/SpriteRenderer.h"

// Loads small decoration scenes through the HazardScene fixture, steps frames and reads the
// results from transforms, sprites and active flags. The turning background is checked through
// static functions instead, which need no scene. Values that grow with time get wide tolerances,
// while calculated ones are held to exact or nearly exact numbers.
TEST_F(HazardScene, DecorationsTurnFadeAndSwitchFromTheirSettings) {
    Load(
        "  - name: Fan\n"
        "    RotateFan: {}\n"
        "  - name: Pulse\n"
        "    SpriteRenderer: {}\n"
        "    FadeSprite: {m_fadeOnAwake: true, m_fadeSpeed: 1}\n"
        "  - name: Lamp\n"
        "    LightController: {Glow: /Lamp/Glow}\n"
        "    children:\n"
        "      - name: Glow\n");
    EXPECT_FALSE(Find("Lamp")->Find("Glow")->ActiveSelf()) << "the glow starts off";
    // The glow has to change within the call, as no frame runs before the check.
    Find("Lamp")->GetComponent<LightController>()->TurnOn();
    EXPECT_TRUE(Find("Lamp")->Find("Glow")->ActiveSelf());

    FadeSprite& pulse = *Find("Pulse")->GetComponent<FadeSprite>();
    Frames(25);  // 0.5 s
    EXPECT_NEAR(Find("Pulse")->GetComponent<SpriteRenderer>()->color.a, 0.5f, 0.05f);
    // 0.52 s is one frame more than the 25 stepped above. A frame turns the fan by 0.8 degrees, so
    // the tolerance of 1.5 allows for nearly two frames either way.
    EXPECT_NEAR(Find("Fan")->LocalEuler().z, 40 * 0.52f, 1.5f)
        << "the default fan turns at +40 degrees a second";
    // 1.1 s in all, past the one second that a fade at speed 1 needs.
    Frames(30);
    EXPECT_TRUE(pulse.isVisible()) << "the fade ends at exactly its top alpha";
}

TEST(TurningBackground, SortsByTruncatedDepthAndKeepsItsTurnWrapped) {
    struct Case {
        float z;
        int order;
    };
    // Truncation goes towards zero and the sign is then turned: 2.7 becomes 2 and gives -2, where
    // rounding would give -3.
    for (Case c : {Case{2.7f, -2}, Case{-2.7f, 2}, Case{0.4f, 0}})
        EXPECT_EQ(RotateBackground::SortingOrderAt(c.z), c.order) << c.z;
    struct Turn {
        float cameraX, y;
    };
    // The turn is 10 degrees per unit of camera x, wrapped: 19 gives 190 - 360 = -170, and 72
    // gives 720, two full turns, so 0.
    for (Turn t : {Turn{1, 10}, Turn{17, 170}, Turn{19, -170}, Turn{-19, 170}, Turn{72, 0}}) {
        Vec3 e = RotateBackground::RotationFor(Vec3(0), 10, t.cameraX);
        EXPECT_NEAR(e.y, t.y, 1e-3f) << t.cameraX;
        EXPECT_GE(e.y, -180.0f);
        EXPECT_LT(e.y, 180.0f);
    }
}

TEST_F(HazardScene, TheAutoSorterOrdersSpritesByDepthWithinItsSpread) {
    Load(
        "  - name: Ferns\n"
        "    AutoSorter: {_multiplyer: 10}\n"
        "    children:\n"
        "      - {name: Near, at: [0, 0, -3], SpriteRenderer: {}}\n"
        "      - {name: Far, at: [0, 0, 4], SpriteRenderer: {}}\n");
    Find("Ferns")->GetComponent<AutoSorter>()->SetLayerOrder();
    struct Case {
        const char* name;
        int centre;  // -round(z * 20)
    };
    for (Case c : {Case{"Near", 60}, Case{"Far", -80}}) {
        int order = Find("Ferns")->Find(c.name)->GetComponent<SpriteRenderer>()->sortingOrder;
        // The order may fall anywhere in a spread of 20 about the centre, lower end excluded: 51
        // to 70 for Near. No single value is expected.
        EXPECT_GT(order, c.centre - 10) << c.name;
        EXPECT_LE(order, c.centre + 10) << c.name;
    }
}
