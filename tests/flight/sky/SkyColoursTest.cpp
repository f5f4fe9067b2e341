// Sky colours: a colour zone's blend by distance, the start fade from black, and the intensity.
#include "flight/hazards/HazardFixture.h"
#include "flight/sky/AmbientIntensity.h"
#include "flight/sky/CameraTrigger_AmbientSwitch.h"
#include "flight/sky/SkyBoxColor.h"
#include "platform/RenderSettings.h"

namespace {
void ExpectColor(Color got, Color want, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " channel " << i;
}
}  // namespace

TEST(SkyColours, AZoneBlendsFromItsEntryColourByTheDistanceToItsCentre) {
    const Color from = Colors::Hex("#203050"), to = Colors::Hex("#ffd84a");
    struct Case {
        float d;
        float share;  // of the zone's own colour
    };
    for (Case c : {Case{1, 0}, Case{0.75f, 0.25f}, Case{0.5f, 0.5f}, Case{0, 1}, Case{1.5f, 0}}) {
        Color want = from * (1 - c.share) + to * c.share;
        ExpectColor(CameraTrigger_AmbientSwitch::Blend(from, to, c.d), want, "blend");
    }
}

TEST_F(HazardScene, TheStartFadeHoldsBlackThenReachesTheFirstSkyLevel) {
    Load(
        "  - name: Cam\n"
        "    SkyBoxColor:\n"
        "      DefaultSky: {SkyLevels: [{levelAmbient_Color: \"#ffd84a\"}, {levelAmbient_Color: "
        "\"#203050\"}]}\n");
    SkyBoxColor& sky = *Find("Cam")->GetComponent<SkyBoxColor>();
    const Color black{0, 0, 0, 1}, first = Colors::Hex("#ffd84a");
    struct Case {
        float at;  // seconds after the start
        Color want;
    };
    for (Case c : {Case{0, black}, Case{0.9f, black}, Case{1.5f, (black + first) * 0.5f}, Case{2.5f, first}})
        ExpectColor(sky.FadeColor(c.at), c.want, "fade");
    // And the running fade agrees: black through the pause, the first level's colour for good after.
    ExpectColor(RenderSettings::ambientLight, black, "at start");
    Frames(40);  // 0.8 s
    ExpectColor(RenderSettings::ambientLight, black, "in the pause");
    Frames(80);  // 2.4 s
    EXPECT_TRUE(sky.LoadFirstStart);
    ExpectColor(RenderSettings::ambientLight, first, "after the fade");
    RenderSettings::ambientLight = Colors::White;
    Frames(5);
    ExpectColor(RenderSettings::ambientLight, Colors::White, "the fade runs once");
}

TEST_F(HazardScene, AnIntensitySetByALevelDoesNotOutliveIt) {
    Load(
        "  - name: Grotto\n"
        "    AmbientIntensity: {}\n"
        "  - name: Untouched\n"
        "    AmbientIntensity: {}\n");
    Find("Grotto")->GetComponent<AmbientIntensity>()->AdjustAmbientIntensity(0.45f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.45f);
    // One that never set it leaves alone what another has set.
    Find("Untouched")->Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.45f);
    Find("Grotto")->Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 1);
}
