// The hazard spawner's pool and releases, and the copies switching themselves off.
#include "flight/hazards/DeactivateSelf.h"
#include "flight/hazards/HazardFixture.h"
#include "flight/hazards/Spawn_Hazard.h"

namespace {
// Sets up a spawner that copies the inactive Rock and releases the copies at Spout, (5, 7). Pool
// size, interval and life vary by test, and each call to Make loads a new app, so a reference from
// an earlier call must not be used after it.
class Spawner : public HazardScene {
protected:
    Spawn_Hazard& Make(int pool, float interval, float life, bool startActive) {
        Load(
            "  - name: Rock\n"
            "    active: false\n"
            "    DeactivateSelf: {}\n"
            "  - name: Spout\n"
            "    at: [5, 7]\n"
            "  - name: Spawner\n"
            "    Spawn_Hazard: {TargetObject: /Rock, TargetPos: /Spout, MaxSpawnObjects: " +
            std::to_string(pool) + ", IntervalTime: " + std::to_string(interval) + ", ResetTime: " +
            std::to_string(life) + ", _StartActive: " + (startActive ? "true" : "false") + "}\n");
        Frames(1);
        return *Find("Spawner")->GetComponent<Spawn_Hazard>();
    }
    // Entries whose object is gone are skipped, not counted as active.
    static int Active(const Spawn_Hazard& s) {
        int n = 0;
        for (const Ref<SceneObject>& c : s.SpawnObjects)
            if (c && c->ActiveSelf()) ++n;
        return n;
    }
};
}  // namespace

TEST_F(Spawner, ReleasesOnePerIntervalUntilThePoolRunsDryAndCopiesSwitchOffAfterTheirLife) {
    // 2 copies, one every 0.5 s, each living 2 s: the pool runs dry after the second release.
    Spawn_Hazard& s = Make(2, 0.5f, 2, false);
    ASSERT_EQ(s.SpawnObjects.size(), 2u);
    EXPECT_EQ(Active(s), 0) << "idle after start";
    s.Triggered();
    EXPECT_EQ(Active(s), 1) << "the first release comes at once";
    EXPECT_NEAR(s.SpawnObjects[0]->Position().x, 5, 1e-4f);
    EXPECT_NEAR(s.SpawnObjects[0]->Position().y, 7, 1e-4f);
    Frames(30);  // 0.6 s
    EXPECT_EQ(Active(s), 2);
    // Releases would be due at 1.0 and 1.5 s, but both copies are still out: the first lives until
    // 2.0 s, the second until 2.5 s.
    Frames(50);  // 1.6 s: dry, nothing more to release
    EXPECT_EQ(Active(s), 2);
    Frames(30);  // 2.2 s: the first copy's life is over
    EXPECT_LE(Active(s), 1);
    // The copy stood at x = 5 after its release, so 0 shows that it was moved back when it
    // switched off.
    EXPECT_NEAR(s.SpawnObjects[0]->Position().x, 0, 1e-4f) << "off at its reset position";
}

TEST_F(Spawner, ResetSwitchesReleasedCopiesOffAndRestartsOnlyWhenStartActive) {
    for (bool startActive : {true, false}) {
        Spawn_Hazard& s = Make(3, 0.2f, 10, startActive);
        // A start-active spawner begins releasing on a reset, any other on Triggered. Either way
        // the first release is at the call, so the times below count from here.
        if (startActive)
            s.ResetObject();
        else
            s.Triggered();
        Frames(25);  // releases at 0, 0.2 and 0.4 s
        // The life of 10 s keeps copies from expiring during the test, so only the reset can bring
        // this number down.
        ASSERT_EQ(Active(s), 3) << startActive;
        s.ResetObject();
        EXPECT_EQ(Active(s), startActive ? 1 : 0) << "off, and one released again at once when start-active";
        if (startActive) {
            s.Triggered();  // stops the releases
            // 0.6 s covers three intervals of 0.2 s, enough to release the two idle copies if the
            // spawner were still running.
            Frames(30);
            EXPECT_EQ(Active(s), 1);
        }
    }
}

TEST_F(Spawner, AnEmptyPoolReleasesNothing) {
    Spawn_Hazard& s = Make(0, 0.2f, 1, true);
    s.ResetObject();
    // Two intervals pass, so the timed releases meet the empty pool as well as the immediate one.
    Frames(20);
    EXPECT_TRUE(s.SpawnObjects.empty());
}

// Works on the Rock template itself, and the spawner is only there because Make builds it. The
// first timer is due at 0.2 s; restarted at 0.1 s with 0.5 s, it is due at 0.6 s. The checks fall
// at 0.3 s, where the old timer would have fired, and at 0.7 s.
TEST_F(Spawner, ARestartedTimerKeepsOnlyTheNewest) {
    Make(1, 1, 1, true);
    DeactivateSelf& d = *Find("Rock")->GetComponent<DeactivateSelf>();
    Find("Rock")->SetActive(true);
    d.SetData(nullptr, {3, 4, 0});
    d.Start_DeactivateAfterTime(0.2f);
    Frames(5);
    d.Start_DeactivateAfterTime(0.5f);
    Frames(10);  // past the first timer
    EXPECT_TRUE(Find("Rock")->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(Find("Rock")->ActiveSelf());
    // SetData gave (3, 4) as the place to go to when switched off.
    EXPECT_NEAR(Find("Rock")->Position().x, 3, 1e-4f);
}
