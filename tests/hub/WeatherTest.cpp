// The wind: its draws stay within their bounds, it changes only when its wait has passed, unchanged
// settings keep it as it is, and the weather service holds a wind only while wind is on.
#include "hub/HubFixture.h"
#include "hub/weather/WeatherData.h"
#include "hub/weather/WindProperties.h"

namespace {

TEST(Wind, DrawsStayWithinTheirBoundsAndComeAgainAfterTheirWait) {
    struct Row {
        Vec2 frequency, min, max;
    };
    for (const Row& r : {Row{{1, 3}, {-4, 0}, {6, 2}}, Row{{0.5f, 0.5f}, {2, -1}, {2, 1}}}) {
        WindProperties wind;
        int changes = 0;
        wind.OnPropertiesChanged.Add(&wind, [&changes] { ++changes; });
        wind.ResetProperties(r.frequency, r.min, r.max);
        for (int step = 0; step < 400; ++step) {
            Vec2 v = wind.randomVelocity();
            for (int i = 0; i < 2; ++i) {
                EXPECT_GE(v[i], r.min[i]);
                EXPECT_LE(v[i], r.max[i]);
            }
            EXPECT_GE(wind._random_frequency, r.frequency.x);
            EXPECT_LE(wind._random_frequency, r.frequency.y);
            wind.Step(0.02f);
        }
        // 8 s of steps: at least one change every longest wait, at most one every shortest.
        EXPECT_GE(changes, static_cast<int>(8 / r.frequency.y) - 1);
        EXPECT_LE(changes, static_cast<int>(8 / r.frequency.x) + 1);
    }
}

TEST(Wind, WithNoWaitItNeverChangesAndUnchangedSettingsKeepIt) {
    WindProperties wind;
    int changes = 0;
    wind.OnPropertiesChanged.Add(&wind, [&changes] { ++changes; });
    wind.ResetProperties({0, 0}, {1, 1}, {5, 5});
    Vec2 first = wind.randomVelocity();
    for (int step = 0; step < 500; ++step) wind.Step(0.02f);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(wind.randomVelocity(), first);

    WindProperties gusty;
    gusty.ResetProperties({2, 4}, {1, 1}, {5, 5});
    gusty.Step(0.5f);
    Vec2 held = gusty.randomVelocity();
    gusty.ResetProperties({2, 4}, {1, 1}, {5, 5});
    EXPECT_EQ(gusty.randomVelocity(), held);
    EXPECT_EQ(gusty._time_passed, 0.5f) << "the timer runs on";
}

class Weather : public HubFixture {};

TEST_F(Weather, TheServiceHoldsAWindOnlyWhileWindIsOn) {
    auto* weather = OpenWith<WeatherData>(R"(objects:
  - name: Weather
    WeatherData: {activateWind: false, minMaxFrequency: [1, 2], minVelocity: [3, 0], maxVelocity: [4, 0]}
)",
                                          "Weather");
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->windProperties(), nullptr);
    EXPECT_EQ(weather->WindVelocity(), Vec2(0));
    weather->activateWind = true;
    Frames(2);
    ASSERT_NE(weather->windProperties(), nullptr);
    EXPECT_GE(weather->windVelocity.x, 3);
    EXPECT_LE(weather->windVelocity.x, 4);
    weather->activateWind = false;
    Frames(1);
    EXPECT_EQ(weather->windProperties(), nullptr);
}

}  // namespace
