// The hub's day: its phases and their colours at given times, the colour zones and their blends, the
// stepping of a zone's presets and the decorations that follow the phases.
#include "flight/pip/PipFixture.h"
#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/ColorTriggerAdjuster.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "hub/daynight/DayNight_Listener.h"
#include "hub/daynight/SkyColor.h"
#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"

namespace {

using Phase = DayNightCycle::DayPhase;

// Linear blend on all four channels: `t` 0 gives `a`, 1 gives `b`. The expected colours are worked
// out here rather than taken from the cycle.
Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

// The tolerance is 0.02 per channel, about 5 steps of 255, which leaves room for rounding and for
// a blend that moves a little between frames.
void ExpectNear(Color a, Color b, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 0.02f) << what << " channel " << i;
}

// The tests run the day cycle on presets written to data files. A day lasts 100 s, so a phase
// lasts 25 s: night from 0, morning from 25, day from 50 and evening from 75. Most scenes start at
// a chosen second, step frames and then compare the global ambient light or the cycle's target
// preset with what the same clock time should give.
class DayNight : public PipScene {
protected:
    void SetUp() override {
        // The preset files must exist before a scene or Preset() loads them. The presets a and b
        // set only a day colour, which is enough because the tests tell them apart by address.
        PipScene::SetUp();
        Write("data/hub/outside.yaml",
              "type: DayNightColorPreset\nNightColor: \"#202050\"\n"
              "MorningColor: \"#ffc0a0\"\nDayColor: \"#ffffff\"\nEveningColor: \"#ff9060\"\n");
        Write("data/hub/inside.yaml",
              "type: DayNightColorPreset\nNightColor: \"#000000\"\n"
              "MorningColor: \"#404040\"\nDayColor: \"#808080\"\nEveningColor: \"#404040\"\n");
        Write("data/hub/a.yaml", "type: DayNightColorPreset\nDayColor: \"#ff0000\"\n");
        Write("data/hub/b.yaml", "type: DayNightColorPreset\nDayColor: \"#00ff00\"\n");
        // The ambient light is global and would otherwise carry over from an earlier test.
        RenderSettings::ambientLight = Colors::White;
    }
    /// A scene with the cycle at `startTime` into a 100 s day and `more` objects.
    DayNightCycle& Open(float startTime, const std::string& more = "") {
        // `more` is appended after the formatting, so its braces are written singly, while those
        // inside the format text are doubled.
        Write("scenes/Test.yaml", fmt::format(R"(objects:
  - name: Camera
    at: [0, 0, -100]
    Camera: {{}}
  - name: Cycle
    DayNightCycle: {{outsidePreset: hub/outside, insidePreset: hub/inside, startTime: {}}}
)",
                                              startTime) +
                                      more);
        Scenes::Load("Test");
        return *Find("Cycle")->GetComponent<DayNightCycle>();
    }
    static DayNightColorPreset& Preset(const char* path) {
        // Tests compare the address of this object with the cycle's target, so they rely on a path
        // giving the same object here as it gave the scene.
        return *Resources::Load<DayNightColorPreset>(path);
    }
    ColorTrigger& Zone(const char* name) { return *Find(name)->GetComponent<ColorTrigger>(); }
    static std::string ZoneAt(const char* name, float x, const char* preset) {
        // The zone is a trigger 20 wide, so zones placed at 0 and 10 overlap. An empty `preset`
        // leaves the field out altogether, which makes the cycle fall back on its inside preset.
        return fmt::format(R"(  - name: {}
    at: [{}, 0]
    BoxCollider2D: {{size: [20, 20], isTrigger: true}}
    ColorTrigger: {{{}}}
)",
                           name, x, preset[0] ? fmt::format("optionalPreset: {}", preset) : "");
    }
};

TEST_F(DayNight, PhasesAndTheirColoursAtGivenTimes) {
    DayNightColorPreset& p = Preset("hub/outside");
    struct Row {
        float time;
        Phase phase;
        Color colour;
    };
    // A phase shows its own colour at its start and moves towards the next one over its 25 s. At
    // 93.75 the evening is (93.75 - 75) / 25 = 0.75 through, so the colour is three quarters of
    // the way to night.
    const Row rows[] = {
        {0, Phase::Night, p.NightColor},
        {12.5f, Phase::Night, Mix(p.NightColor, p.MorningColor, 0.5f)},
        {25, Phase::Morning, p.MorningColor},
        {50, Phase::Day, p.DayColor},
        {62.5f, Phase::Day, Mix(p.DayColor, p.EveningColor, 0.5f)},
        {75, Phase::Evening, p.EveningColor},
        {93.75f, Phase::Evening, Mix(p.EveningColor, p.NightColor, 0.75f)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DayNightCycle::PhaseAt(r.time, 25), r.phase) << r.time;
        ExpectNear(DayNightCycle::ColorAt(p, r.time, 25), r.colour, "colour at a time");
    }
    EXPECT_EQ(DayNightCycle::NextPhase(Phase::Evening), Phase::Night);
}

TEST_F(DayNight, TheClockChangesPhaseOncePerChangeAndWrapsAfterADay) {
    DayNightCycle& cycle = Open(20);
    EXPECT_EQ(cycle.dayPart, 25);
    int changes = 0;
    cycle.onDayPhaseChanged.Add(&cycle, [&changes] { ++changes; });
    // 300 frames of 0.02 s are 6 s, which takes the clock from 20 to 26 and across one boundary,
    // at 25.
    Frames(300, 0.02f);  // to 26 s
    EXPECT_EQ(cycle.GetCurrentDayPhase(), Phase::Morning);
    EXPECT_EQ(changes, 1);
    // The expected colour uses the cycle's own clock rather than 26, so rounding summed over the
    // frames does not matter.
    ExpectNear(RenderSettings::ambientLight,
               DayNightCycle::ColorAt(Preset("hub/outside"), cycle.currentTime, 25),
               "the outside preset lights the scene");
    // Another 76 s leads to 102, which wraps to about 2. The boundaries at 50, 75 and 100 add
    // three changes to the first, hence 4.
    Frames(3800, 0.02f);  // to 100 s and past it
    EXPECT_LT(cycle.currentTime, 10);
    EXPECT_EQ(cycle.GetCurrentDayPhase(), Phase::Night);
    EXPECT_EQ(changes, 4);
}

TEST_F(DayNight, AZoneBlendsItsPresetInAndLeavingBlendsTheOutsideBackOverASecond) {
    // Starting at 55 keeps the whole test inside the day phase, so no phase change mixes with the
    // blends being measured.
    DayNightCycle& cycle = Open(55, ZoneAt("Plain", 0, ""));
    Frames(10);
    ColorTrigger& zone = Zone("Plain");
    cycle.RegisterCollider(&zone);
    EXPECT_EQ(cycle._targetPreset, &Preset("hub/inside")) << "a zone without its own preset";
    // The blend takes a second, which is 50 frames of 0.02 s; 55 leaves a small margin.
    Frames(55);
    ExpectNear(RenderSettings::ambientLight,
               DayNightCycle::ColorAt(Preset("hub/inside"), cycle.currentTime, 25), "inside after the blend");
    cycle.DeRegisterCollider(&zone);
    Frames(25);  // half way
    Color half = RenderSettings::ambientLight;
    Color out = DayNightCycle::ColorAt(Preset("hub/outside"), cycle.currentTime, 25);
    // The outside red stays at 1 through the day, since the day and evening colours both have full
    // red. The inside red is near 0.44 at this time, so a light still mixed with it falls below
    // 0.95.
    EXPECT_LT(half.r, out.r - 0.05f) << "still blending";
    Frames(30);
    ExpectNear(RenderSettings::ambientLight,
               DayNightCycle::ColorAt(Preset("hub/outside"), cycle.currentTime, 25),
               "outside after a second");
}

TEST_F(DayNight, OnlyOneZoneIsCurrentAndOnlyAPipWithItsInputOnMovesIt) {
    DayNightCycle& cycle = Open(55, ZoneAt("A", 0, "hub/a") + ZoneAt("B", 10, "hub/b"));
    ColorTrigger &a = Zone("A"), &b = Zone("B");
    cycle.RegisterCollider(&a);
    // B replaces A as the current zone, and A is not kept for later. When B is left, the target is
    // therefore the outside preset and not A's.
    cycle.RegisterCollider(&b);
    cycle.DeRegisterCollider(&b);
    EXPECT_EQ(cycle._targetPreset, &Preset("hub/outside")) << "still inside A, yet outside";
    cycle.DeRegisterCollider(&a);  // not current: nothing
    EXPECT_EQ(cycle.currentCollider.Get(), nullptr);

    // A real pip flies into A and out again; then the same with its input off on the way out.
    FlightControlled& pip = Fly(R"(  - name: Cycle
    DayNightCycle: {outsidePreset: hub/outside, insidePreset: hub/inside, startTime: 55}
)" + ZoneAt("C", 60, "hub/a"),
                                {100, 0});
    // Fly was given scene text with a cycle of its own, so the cycle is looked up again; the
    // references taken from the first scene are not used from here on.
    DayNightCycle& again = *Find("Cycle")->GetComponent<DayNightCycle>();
    // The pip is held out of flight so that it stays where moveTo puts it.
    pip.SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
    auto moveTo = [&](float x) {
        // Zone C reaches from 50 to 70, so 60 is its centre and 100 is well outside. The frames
        // after the move give the trigger time to report it.
        pip.Object().SetPosition(Vec3(x, 0, 0));
        Frames(3);
    };
    moveTo(60);
    EXPECT_EQ(again.currentCollider.Get(), &Zone("C"));
    moveTo(100);
    EXPECT_EQ(again.currentCollider.Get(), nullptr);
    moveTo(60);
    // The input goes off only after the pip has entered, so the zone is already current and only
    // the leaving is ignored.
    pip.pipInput->SetIsActive(false);
    moveTo(100);
    EXPECT_EQ(again.currentCollider.Get(), &Zone("C")) << "a pip without input leaves the zone as it was";
}

TEST_F(DayNight, AnAdjusterStepsItsZoneThroughItsPresetsAndStopsAtTheLast) {
    DayNightCycle& cycle = Open(55, R"(  - name: Zone
    BoxCollider2D: {size: [20, 20], isTrigger: true}
    ColorTrigger: {}
    ColorTriggerAdjuster: {presets: [hub/inside, hub/a, hub/b]}
)");
    ColorTrigger& zone = Zone("Zone");
    ColorTriggerAdjuster& steps = *Find("Zone")->GetComponent<ColorTriggerAdjuster>();
    // The zone must be current before the steps begin, because the test also expects each new
    // preset to reach the cycle's target at once.
    cycle.RegisterCollider(&zone);
    // The first preset in the list is the starting position, so the first step already gives the
    // second one. The third step finds no further preset and stays at index 2.
    for (const char* expected : {"hub/a", "hub/b", "hub/b"}) {
        steps.Increment();
        EXPECT_EQ(zone.optionalPreset, &Preset(expected));
        EXPECT_EQ(cycle._targetPreset, &Preset(expected));
    }
    EXPECT_EQ(steps._start, 2);
}

TEST_F(DayNight, ALampFadesInAtNightAfterAWaitAndOutWhenItsPhasesEnd) {
    Open(99.5f, R"(  - name: Lamp
    SpriteRenderer: {}
    DayNight_Listener: {ActiveInNight: true, ActiveInMorning: true, fadeInTime: 0.5, fadeOutTime: 0.5}
)");
    auto& lamp = *Find("Lamp")->GetComponent<SpriteRenderer>();
    auto& listener = *Find("Lamp")->GetComponent<DayNight_Listener>();
    // 0.1 s brings the clock to 99.6, still evening, when this lamp is off.
    Frames(5);
    EXPECT_FALSE(listener._currentlyActive) << "evening";
    EXPECT_FALSE(lamp.Enabled());
    Frames(30);  // past midnight
    EXPECT_TRUE(listener._currentlyActive);
    // The renderer is switched on as soon as the phase allows it, before the wait and the fade
    // have brought the alpha up.
    EXPECT_TRUE(lamp.Enabled());
    // The clock reaches about 26.2. The longest wait of 25 s plus the 0.5 s fade ends before that,
    // and the lamp stays on past 25 because it is active in the morning too.
    Frames(1300);  // 26 s: the wait is at most a quarter of the day
    EXPECT_EQ(lamp.color.a, 1);
    Frames(1250);  // the day begins at 50 s
    EXPECT_FALSE(listener._currentlyActive);
    // A further 0.6 s outlasts the 0.5 s fade out, after which the renderer is off as well as
    // transparent.
    Frames(30);
    EXPECT_FALSE(lamp.Enabled());
    EXPECT_EQ(lamp.color.a, 0);
}

TEST_F(DayNight, TheSimpleSkyStartsInTheDayAndTurnsAQuarterPerPhase) {
    Write("scenes/Test.yaml", R"(objects:
  - name: Camera
    at: [0, 0, -100]
    Camera: {}
  - name: Sky
    SkyColor: {Color_Switch_Distance: 10, Color_start: "#ffffff", Color_mid: "#ffa060", Color_end: "#203060", Color_end2: "#ffc0a0", SkyObjects: Wheel}
    children: [{name: Wheel}]
)");
    Scenes::Load("Test");
    SkyColor& sky = *Find("Sky")->GetComponent<SkyColor>();
    // One tiny frame lets the sky start while its timer is still close to 0, so the wheel can be
    // checked at its starting angle.
    Frames(1, 0.001f);
    EXPECT_EQ(sky.colorStep, 1);
    EXPECT_NEAR(Find("Sky/Wheel")->LocalEuler().z, -180, 0.1f);
    Frames(275, 0.02f);  // 5.5 s: half way through the day
    ExpectNear(RenderSettings::ambientLight, Mix(sky.Color_start, sky.Color_mid, sky.timer / 10),
               "day blend");
    // The wheel turns 90 degrees per step of 10 s. At 5.5 s that is 49.5, so the angle is about
    // -229.5, compared without wrapping.
    EXPECT_NEAR(Find("Sky/Wheel")->LocalEuler().z, -180 - 90 * sky.timer / 10, 0.1f);
    // 6 s more makes 11.5 in all, past the 10 s step, so the sky moves on to step 2.
    Frames(300, 0.02f);  // into the evening
    EXPECT_EQ(sky.colorStep, 2);
}

}  // namespace
