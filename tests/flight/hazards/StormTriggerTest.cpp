// The storm zones of a level: the first entry raises (or calms) the run's storm, later entries do
// nothing, and a re-armed zone fires again at the next entry.
#include "flight/hazards/StormTrigger.h"
#include "flight/hazards/Thunderstorm.h"
#include "flight/pads/MachineFixture.h"

namespace {
class StormZones : public MachineScene {};
}  // namespace

TEST_F(StormZones, AZoneFiresOnceUntilReArmed) {
    Fly("", "", R"(  - name: Storm
    AudioSource: {playOnCreation: false}
    Thunderstorm: {}
  - name: Zone
    at: [60, 0]
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    StormTrigger: {}
)");
    auto& storm = Get<Thunderstorm>("Storm");
    auto& zone = Get<StormTrigger>("Zone");
    run->thunderStorm = &storm;
    Frames(1);
    auto enter = [&] {
        Body().SetBodyPosition({0, 0});
        Frames(2);
        Body().SetBodyPosition({60, 0});
        Frames(2);
    };
    enter();
    EXPECT_TRUE(zone._isTriggered);
    EXPECT_TRUE(storm._isStormOn);
    EXPECT_FLOAT_EQ(storm._targetIntensity, 1) << "the first entry raises the storm to full";

    storm.DisableStorm();  // as the next run's start does
    enter();
    EXPECT_FALSE(storm._isStormOn) << "a fired zone stays still";

    zone.Rearm();
    EXPECT_FALSE(zone._isTriggered);
    enter();
    EXPECT_TRUE(storm._isStormOn) << "re-armed, it raises the storm again";
}
