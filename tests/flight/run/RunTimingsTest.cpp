// A run's start from the spawn point through the pipe's launch, timed on the manual clock. Each
// moment must come within a frame or two of its schedule, at any frame rate: waits are counted from
// the start of their sequence, so late wake-ups do not add up.
#include <cmath>

#include "flight/run/RunFixture.h"
#include "ui/core/UI_Manager.h"

namespace {

TEST_F(RunScene, TheLaunchKeepsItsScheduleAtAnyFrameRate) {
    struct Moment {
        const char* what;
        double at;  // seconds after the run's start
        std::function<bool()> reached;
    };
    const Moment moments[] = {
        {"UI before the launch", 1,
         [] { return UI_Manager::Instance()->currentState == UIState::PlayPreGame; }},
        {"door open", 4, [this] { return tunnel->doorHinge->LocalEuler().z > 1; }},
        {"pip launched", 5.5, [this] { return pip->flightState == FS::DisabledNotKinematic; }},
        {"run in flight", 5.6, [this] { return run->getGameState() == GS::Flight; }},
        {"exit armed", 6.6, [this] { return tunnel->activated; }},
    };
    for (double dt : {1.0 / 50, 1.0 / 45, 1.0 / 30}) {
        SCOPED_TRACE(1 / dt);
        app.reset();
        MakeApp(RegisterGameTypes);
        Open();
        double start = TimeWhen([&] { return run->getGameState() == GS::PreGame; }, 1, dt);
        ASSERT_GE(start, 0);
        for (const Moment& m : moments) {
            double at = TimeWhen([&] { return m.reached(); }, 8, dt) - start;
            EXPECT_GE(at, m.at - dt / 2) << m.what;
            EXPECT_LE(at, m.at + 2 * dt) << m.what;
        }
        // Held by the run until Flight, the pip feels no flight forces in the tenth of a second after
        // the launch; a second later it is still well on its way.
        EXPECT_GT(glm::length(pip->RB2d->Velocity()), 15) << "shot out of the pipe";
    }
}

TEST_F(RunScene, AQuickRelaunchTakesATenthOfTheTime) {
    Open();
    ASSERT_GE(TimeWhen([&] { return tunnel->activated; }, 8), 0);
    Frames(40);  // the door swings shut
    tunnel->SetStartState();
    double start = Time::time;
    tunnel->StartRoutine(true);
    double door = TimeWhen([&] { return tunnel->doorHinge->LocalEuler().z > 1; }, 2) - start;
    double launched = TimeWhen([&] { return pip->flightState == FS::DisabledNotKinematic; }, 2) - start;
    double flying = TimeWhen([&] { return pip->flightState == FS::flight; }, 2) - start;
    double armed = TimeWhen([&] { return tunnel->activated; }, 2) - start;
    EXPECT_NEAR(door, 0.2, 0.021);
    EXPECT_NEAR(launched, 0.36, 0.021);  // 0.35, at the first frame past it
    EXPECT_NEAR(flying, 0.36, 0.021);
    EXPECT_NEAR(armed, 0.46, 0.021);
}

}  // namespace
