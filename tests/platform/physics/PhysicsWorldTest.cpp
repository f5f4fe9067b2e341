/*
 * Exercises the physics world directly, without a scene or an app: bodies and colliders are made,
 * pushed or placed, the world is stepped by hand, and its state is read back. Steps hands the
 * recorder to each step, so contacts and overlaps land in one list in the order they are told, and
 * the tests count them by phase and kind. The list grows until a test clears it, so counts add up
 * over several calls. Pairs that end because a collider is switched off or destroyed can also be
 * collected with Flush, without a further step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace {
// Holds a contact or an overlap in the same form, so one list keeps the order of both. The flag
// solid is what tells them apart.
struct Heard {
    ContactPhase phase;
    bool solid;
    PhysicsContact contact;  // self/other only, for overlaps
};

class Recorder : public PhysicsListener {
public:
    void OnContact(ContactPhase phase, const PhysicsContact& contact) override {
        heard.push_back({phase, true, contact});
    }
    void OnOverlap(ContactPhase phase, const PhysicsOverlap& overlap) override {
        PhysicsContact c;
        c.self = overlap.self;
        c.other = overlap.other;
        heard.push_back({phase, false, c});
    }
    int Count(ContactPhase phase, bool solid) const {
        int n = 0;
        // Each match adds the comparison's true as 1.
        for (const Heard& h : heard) n += h.phase == phase && h.solid == solid;
        return n;
    }
    // The result points into the list, so it must be used before the next step or clear, either of
    // which can invalidate it. It is null when nothing matches.
    const Heard* First(ContactPhase phase, bool solid) const {
        for (const Heard& h : heard)
            if (h.phase == phase && h.solid == solid) return &h;
        return nullptr;
    }
    std::vector<Heard> heard;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(&recorder);
    }
    // The box is 10 high and its body sits 5 below the wanted surface, so top 0 gives a slab over
    // y -10..0 and x -100..100.
    PhysicsCollider& Ground(float top = 0) {
        PhysicsBody& body = world.CreateBody(BodyKind::Static, {0, top - 5});
        return world.CreateCollider(body, BoxOutline{{200, 10}});
    }
    // Returns the collider, through which a test reaches the body as well, so one reference is
    // enough for both.
    PhysicsCollider& Ball(BodyKind kind, Vec2 at, float radius = 1) {
        PhysicsBody& body = world.CreateBody(kind, at);
        return world.CreateCollider(body, CircleOutline{radius});
    }

    PhysicsWorld world;
    Recorder recorder;
};

TEST_F(PhysicsWorldTest, ForcesImpulsesAndGravityAreInWorldUnits) {
    world.SetGravity({0, 0});
    PhysicsBody& body = Ball(BodyKind::Dynamic, {0, 0}).Body();
    body.SetMass(2);
    // A plain force acts over the next step: 10 on a mass of 2 is 5 units/s², which over a step of
    // 0.02 s gives 0.1 units/s.
    body.AddForce({10, 0});
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 10.0f / 2 * PhysicsWorld::kStep, 1e-4f);
    body.SetVelocity({0, 0});
    // An impulse changes the velocity at once, with no step in between: 10 / 2 = 5.
    body.AddForce({10, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-4f);

    world.SetGravity({0, -9.81f});
    body.SetVelocity({0, 0});
    // Fifty steps make one second. The position is checked more loosely than the velocity because
    // stepping is coarse: velocity first and then position, 50 times over, sums to about 5.00
    // where the exact fall is 4.905.
    Steps(50);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.01f);
    // 1 s of free fall gives about g/2 units: the scale is right both ways.
    EXPECT_NEAR(body.Position().y, -9.81f / 2, 0.15f);

    body.SetVelocity({0, 0});
    body.SetGravityScale(0);
    body.SetLinearDrag(2);
    body.SetVelocity({100, 0});
    Steps(1);
    // Drag divides the velocity instead of subtracting from it, so a strong drag cannot turn the
    // motion round: 100 / (1 + 0.02 * 2) = 96.15.
    EXPECT_NEAR(body.Velocity().x, 100 / (1 + PhysicsWorld::kStep * 2), 1e-3f);
    // Far above what the solver allows unscaled (100 units/s).
    body.SetLinearDrag(0);
    body.SetVelocity({400, 0});
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 400, 1e-3f);
}

TEST_F(PhysicsWorldTest, KinematicBodyIsSeenByStaticTrigger) {
    PhysicsBody& zone = world.CreateBody(BodyKind::Static, {0, 0});
    PhysicsCollider& trigger = world.CreateCollider(zone, BoxOutline{{4, 4}});
    trigger.SetTrigger(true);
    // The zone covers x -2..2 and the ball starts at x 9..11, so the first step must report
    // nothing.
    PhysicsCollider& held = Ball(BodyKind::Kinematic, {10, 0});
    // A still dynamic body on the far side of the zone, also seen.
    Steps(1);
    EXPECT_EQ(recorder.heard.size(), 0u);

    // MoveTo only sets a target; the next step carries the body there, and the overlap is found in
    // that same step.
    held.Body().MoveTo({0, 0});
    Steps(1);
    ASSERT_EQ(recorder.Count(ContactPhase::Begin, false), 1);
    const Heard* begin = recorder.First(ContactPhase::Begin, false);
    // Of a pair, the collider made first is told as self, whichever of them moved.
    EXPECT_EQ(begin->contact.self, &trigger);  // created first
    EXPECT_EQ(begin->contact.other, &held);
    EXPECT_EQ(held.Body().Velocity(), Vec2(0));  // the move's velocity lasts one step

    Steps(3);
    // A lasting overlap is told as Stay once per step, and a pair with a trigger in it does not
    // also show up as a solid contact.
    EXPECT_EQ(recorder.Count(ContactPhase::Stay, false), 3);
    EXPECT_EQ(recorder.Count(ContactPhase::Stay, true), 0);

    // SetPosition places the body at once, but the End is heard with the step that follows.
    held.Body().SetPosition({10, 0});
    Steps(1);
    EXPECT_EQ(recorder.Count(ContactPhase::End, false), 1);
    EXPECT_EQ(world.OverlapCount(), 0);
}

TEST_F(PhysicsWorldTest, TriggersMeetCollidersUnlessBothStatic) {
    struct Case {
        BodyKind first, second;
        bool firstTrigger, secondTrigger, meet;
    };
    // Either side may be the one that moves, the trigger or the older; two still ones never meet.
    for (const Case& c : {Case{BodyKind::Kinematic, BodyKind::Kinematic, true, true, true},
                          Case{BodyKind::Static, BodyKind::Kinematic, true, true, true},
                          Case{BodyKind::Dynamic, BodyKind::Static, true, true, true},
                          Case{BodyKind::Static, BodyKind::Static, true, true, false},
                          Case{BodyKind::Static, BodyKind::Kinematic, true, false, true},
                          Case{BodyKind::Kinematic, BodyKind::Static, false, true, true},
                          Case{BodyKind::Static, BodyKind::Dynamic, false, true, true},
                          Case{BodyKind::Kinematic, BodyKind::Dynamic, true, false, true},
                          Case{BodyKind::Static, BodyKind::Static, false, true, false}}) {
        // A world and recorder of its own for each case, so no collider or event of one case
        // reaches the next.
        PhysicsWorld local;
        local.SetGravity({0, 0});
        Recorder heard;
        // The circle reaches x 2 and the box covers x 0..2, so the two overlap from the start and
        // the first step must already tell it.
        PhysicsCollider& a = local.CreateCollider(local.CreateBody(c.first, {0, 0}), CircleOutline{2});
        PhysicsCollider& b = local.CreateCollider(local.CreateBody(c.second, {1, 0}), BoxOutline{{2, 2}});
        a.SetTrigger(c.firstTrigger);
        b.SetTrigger(c.secondTrigger);
        local.Step(&heard);
        // Labels a failing case by the enum values, with t for a trigger, such as "0t with 1".
        const std::string which = std::to_string(static_cast<int>(c.first)) + (c.firstTrigger ? "t" : "") +
                                  " with " + std::to_string(static_cast<int>(c.second)) +
                                  (c.secondTrigger ? "t" : "");
        ASSERT_EQ(heard.Count(ContactPhase::Begin, false), c.meet ? 1 : 0) << which;
        EXPECT_EQ(heard.Count(ContactPhase::Begin, true), 0) << which;
        if (c.meet) {
            // Making order decides self here too, even where only the second collider is the
            // trigger.
            EXPECT_EQ(heard.First(ContactPhase::Begin, false)->contact.self, &a) << which;
        }
        // A trigger still inside stays; one moved away ends.
        local.Step(&heard);
        EXPECT_EQ(heard.Count(ContactPhase::Stay, false), c.meet ? 1 : 0) << which;
        // Picks a side that is not static where there is one. With two static bodies it moves the
        // first, and still no End may come, since the pair never began.
        PhysicsCollider& moving = c.second == BodyKind::Static ? a : b;
        moving.Body().SetPosition({40, 0});
        local.Step(&heard);
        EXPECT_EQ(heard.Count(ContactPhase::End, false), c.meet ? 1 : 0) << which;
    }
}

TEST_F(PhysicsWorldTest, FastBodyDoesNotPassThroughChainTerrain) {
    // Hills of a chain, hit from above and from below at 150 and 600 units/s, with no sweep asked for.
    const std::vector<Vec2> hills{{-100, 0}, {-30, 4}, {0, 0}, {30, -4}, {100, 0}};
    // Height of the terrain at x, taken along the straight piece that holds it. At x -20, between
    // (-30, 4) and (0, 0), a third of the way is done: 4 - 1.33 = 2.67.
    auto heightAt = [&](float x) {
        for (size_t i = 1; i < hills.size(); ++i)
            if (x <= hills[i].x)
                return glm::mix(hills[i - 1].y, hills[i].y,
                                (x - hills[i - 1].x) / (hills[i].x - hills[i - 1].x));
        return hills.back().y;
    };
    world.CreateCollider(world.CreateBody(BodyKind::Static), ChainOutline{hills});
    world.SetGravity({0, 0});
    struct Case {
        Vec2 start, velocity;
    };
    // In one step of 0.02 s a ball covers 3 units at 150 units/s and 12 at 600, while it is only 1
    // unit across. Testing just the end positions of each step could miss the thin chain
    // altogether.
    for (const Case& c : {Case{{0, 40}, {0, -150}}, Case{{-20, 40}, {60, -150}}, Case{{5, -30}, {0, 150}},
                          Case{{10, 60}, {0, -600}}}) {
        PhysicsCollider& ball = Ball(BodyKind::Dynamic, c.start, 0.5f);
        ball.Body().SetVelocity(c.velocity);
        // Half a second: unhindered, the slower balls would travel 75 units, well past the terrain
        // they start 30 to 40 units away from.
        Steps(25);
        Vec2 at = ball.Body().Position();
        // The sign turns the check round for a ball that starts below, so one comparison says for
        // both that the ball is still on its own side.
        float side = c.start.y > heightAt(c.start.x) ? 1.0f : -1.0f;
        EXPECT_GT((at.y - heightAt(at.x)) * side, 0)
            << "from " << c.start.y << " at " << c.velocity.y << " ended at " << at.x << ", " << at.y;
        // Removed so that the next ball meets only the terrain.
        world.DestroyBody(ball.Body());
    }
}

TEST_F(PhysicsWorldTest, ContactRelativeVelocityIsReceiverMinusOtherBeforeTheSolver) {
    world.SetGravity({0, 0});
    PhysicsCollider& ground = Ground(0);
    PhysicsCollider& ball = Ball(BodyKind::Dynamic, {0, 3});
    ball.Body().SetVelocity({0, -40});
    // The ball's underside starts 2 units up and sinks 0.8 per step, so contact is due after about
    // three steps. The limit of 20 keeps a missed contact from looping forever; the assertion
    // below then reports it.
    for (int i = 0; i < 20 && !recorder.First(ContactPhase::Begin, true); ++i) Steps(1);
    const Heard* begin = recorder.First(ContactPhase::Begin, true);
    ASSERT_NE(begin, nullptr);
    // The ground was made first, so the pair is told from its side; the ball's side is the mirror.
    ASSERT_EQ(begin->contact.self, &ground);
    // Mirrored gives the same contact as the other collider would be told it: self and other
    // change places, and the normal and relative velocity change sign.
    PhysicsContact seenByBall = begin->contact.Mirrored();
    EXPECT_EQ(seenByBall.self, &ball);
    // Receiver minus other: for the ball -40 - 0 = -40, for the ground 0 - (-40) = 40.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, -40, 0.5f);
    EXPECT_NEAR(begin->contact.relativeVelocity.y, 40, 0.5f);
    EXPECT_NEAR(seenByBall.normal.y, 1, 1e-3f);  // out of the ground, towards the ball
    EXPECT_GE(seenByBall.pointCount, 1);
    EXPECT_NEAR(seenByBall.points[0].y, 0, 0.2f);
    // The solver has stopped the ball by now; the report still carries the approach.
    EXPECT_GT(ball.Body().Velocity().y, -5);
}

TEST_F(PhysicsWorldTest, LayersThatDoNotMeetPassThrough) {
    world.Layers().SetName(8, "Player");
    world.Layers().SetName(9, "Ghost");
    // Floor and zone are both put on layer 9 and the ball on layer 8, so this one setting has to
    // silence the solid contact and the overlap alike.
    world.SetLayersMeet(8, 9, false);
    PhysicsCollider& floor = Ground(0);
    floor.SetLayer(9);
    PhysicsCollider& ball = Ball(BodyKind::Dynamic, {0, 1.5f});
    ball.SetLayer(8);
    ball.Body().SetVelocity({0, -20});
    PhysicsBody& zoneBody = world.CreateBody(BodyKind::Static, {0, 0});
    PhysicsCollider& zone = world.CreateCollider(zoneBody, BoxOutline{{6, 6}});
    zone.SetTrigger(true);
    zone.SetLayer(9);
    Steps(30);
    EXPECT_EQ(recorder.heard.size(), 0u);
    EXPECT_LT(ball.Body().Position().y, -1);  // fell through the floor

    world.SetLayersMeet(8, 9, true);
    // Puts the ball back above the floor and inside the zone, which reaches up to y 3, so both
    // pairs can begin now that the layers meet.
    ball.Body().SetPose({0, 1.5f}, 0);
    ball.Body().SetVelocity({0, 0});
    Steps(30);
    EXPECT_EQ(recorder.Count(ContactPhase::Begin, true), 1);
    EXPECT_EQ(recorder.Count(ContactPhase::Begin, false), 1);
    // With a radius of 1 the ball rests at about y 1, so a centre above 0.9 means the floor held
    // it.
    EXPECT_GT(ball.Body().Position().y, 0.9f);
    // Names turn into bits by layer number: 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(world.Layers().MaskOf({"Player", "Ghost"}), (1u << 8) | (1u << 9));
}

TEST_F(PhysicsWorldTest, RayCastHonoursMaskAndTheHitTriggersOption) {
    world.Layers().SetName(8, "Player");
    // The caster sits on the ray's path; a wall at x 10..12 and a trigger at x 4..6 are ahead.
    PhysicsCollider& caster = Ball(BodyKind::Dynamic, {0, 0});
    caster.SetLayer(8);
    PhysicsCollider& wall =
        world.CreateCollider(world.CreateBody(BodyKind::Static, {11, 0}), BoxOutline{{2, 8}});
    PhysicsCollider& zone =
        world.CreateCollider(world.CreateBody(BodyKind::Static, {5, 0}), BoxOutline{{2, 8}});
    zone.SetTrigger(true);
    PhysicsCollider& nearer = Ball(BodyKind::Kinematic, {-6, 0});  // behind the ray, never hit
    nearer.SetLayer(8);
    uint32_t notPlayer = ~(1u << 8);

    // The direction has length 3, yet the distance comes back in world units: from x -10 to the
    // zone's near face at x 4 is 14. The mask leaves out both balls on the player layer, which
    // stand in the way.
    auto hit = world.RayCast({-10, 0}, {3, 0}, 30, notPlayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &zone);
    EXPECT_NEAR(hit->distance, 14, 0.05f);
    // The normal points back out of the face that was hit, against the ray.
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);

    // This changes queries only; the zone stays a trigger, and the ray now goes on to the wall
    // behind it.
    world.SetQueriesHitTriggers(false);
    hit = world.RayCast({-10, 0}, {1, 0}, 30, notPlayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_NEAR(hit->point.x, 10, 0.05f);

    // Without a mask all layers count, and this ball's near side at x -7 comes before the caster's
    // at x -1.
    hit = world.RayCast({-10, 0}, {1, 0}, 30);  // with the player layer: the nearer ball first
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &nearer);
    // The wall's face is 20 units from the start.
    EXPECT_FALSE(world.RayCast({-10, 0}, {1, 0}, 15, notPlayer));  // too short for the wall
    // A zero direction cannot be made into a unit vector, so the answer has to be no hit.
    EXPECT_FALSE(world.RayCast({-10, 0}, {0, 0}, 15));
}

TEST_F(PhysicsWorldTest, OverlapQueriesFindCollidersInOrder) {
    PhysicsCollider& a = Ball(BodyKind::Static, {0, 0});
    PhysicsCollider& b =
        world.CreateCollider(world.CreateBody(BodyKind::Kinematic, {2.5f, 0}), BoxOutline{{2, 2}});
    PhysicsCollider& trigger = Ball(BodyKind::Static, {-2.5f, 0});
    trigger.SetTrigger(true);
    Ball(BodyKind::Static, {30, 0});

    std::array<PhysicsCollider*, 5> found{};
    // The query circle reaches x -2..2. The box begins at x 1.5 and the trigger ball ends at x
    // -1.5, so both are touched without their centres being inside. The hits are listed here in
    // the order the colliders were made.
    ASSERT_EQ(world.OverlapCircle({0, 0}, 2, found), 3);
    EXPECT_EQ(found[0], &a);
    EXPECT_EQ(found[1], &b);
    EXPECT_EQ(found[2], &trigger);
    // The span's size limits the search: the count returned is what was written, not how many
    // colliders lie there.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 2, std::span(found).first(1)), 1);
    world.SetQueriesHitTriggers(false);
    EXPECT_EQ(world.OverlapCircle({0, 0}, 2, found), 2);
    // An empty mask matches no layer.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 2, found, 0), 0);

    EXPECT_EQ(world.OverlapPoint({2.9f, 0.9f}), &b);
    // The point is 2.26 from the origin, outside the first ball, and above the box's top at y 1.
    EXPECT_EQ(world.OverlapPoint({1.6f, 1.6f}), nullptr);
    // Queries see the switch at once; no step is needed.
    b.SetEnabled(false);
    EXPECT_EQ(world.OverlapPoint({2.9f, 0.9f}), nullptr);
}

TEST_F(PhysicsWorldTest, SwitchingOffEndsContactsAndOverlaps) {
    PhysicsCollider& ground = Ground(0);
    // Placed just touching the ground and inside the zone, so a contact and an overlap both exist
    // before the switching starts.
    PhysicsCollider& ball = Ball(BodyKind::Dynamic, {0, 1});
    PhysicsCollider& zone =
        world.CreateCollider(world.CreateBody(BodyKind::Static, {0, 0}), BoxOutline{{10, 10}});
    zone.SetTrigger(true);
    Steps(5);
    ASSERT_EQ(recorder.Count(ContactPhase::Begin, true), 1);
    // The ground is inside too, but a still trigger does not meet a still collider.
    ASSERT_EQ(recorder.Count(ContactPhase::Begin, false), 1);

    recorder.heard.clear();
    ball.SetEnabled(false);
    // Flush tells the Ends that are waiting without moving anything, and the steps after it must
    // not tell them again.
    world.Flush(&recorder);
    EXPECT_EQ(recorder.Count(ContactPhase::End, true), 1);
    EXPECT_EQ(recorder.Count(ContactPhase::End, false), 1);
    Steps(2);
    EXPECT_EQ(recorder.Count(ContactPhase::End, true), 1);  // no second End, no Stay
    EXPECT_EQ(recorder.Count(ContactPhase::Stay, true), 0);

    // On again: it begins again; off by turning into a trigger: the contact ends, an overlap begins.
    ball.SetEnabled(true);
    Steps(2);
    EXPECT_EQ(recorder.Count(ContactPhase::Begin, true), 1);
    recorder.heard.clear();
    // As a trigger the ball leaves its solid contact and overlaps the ground instead. At least one
    // Begin is asked for, because the pair with the zone may or may not begin anew.
    ball.SetTrigger(true);
    Steps(2);
    EXPECT_EQ(recorder.Count(ContactPhase::End, true), 1);
    EXPECT_GE(recorder.Count(ContactPhase::Begin, false), 1);

    // A destroyed body's pairs end too, and the pointers they carry are still readable then.
    recorder.heard.clear();
    world.DestroyBody(ground.Body());
    world.Flush(&recorder);
    ASSERT_EQ(recorder.Count(ContactPhase::End, false), 1);  // the ball, a trigger now, left the ground
    // The pointers are read after Flush has returned, so a destroyed collider has to stay readable
    // beyond the call that reports it. IsAlive is how a listener tells that it is gone.
    const Heard* end = recorder.First(ContactPhase::End, false);
    EXPECT_EQ(end->contact.self, &ground);
    EXPECT_FALSE(end->contact.self->IsAlive());
    EXPECT_TRUE(end->contact.other->IsAlive());
    // Ground and zone were both static, so that pair never existed and cannot be counted here.
    EXPECT_EQ(world.OverlapCount(), 1);  // the ball in the zone
}

TEST_F(PhysicsWorldTest, HandlersMayDestroyWhatTheyAreToldAbout) {
    // Destroys the other body from inside the callback, while the world is still telling its
    // events, so the world must not lose its place or tell of the dead pair as if it lasted.
    struct Breaker : PhysicsListener {
        PhysicsWorld* world;
        int ends = 0, others = 0;
        void OnContact(ContactPhase phase, const PhysicsContact& c) override {
            if (phase == ContactPhase::Begin)
                world->DestroyBody(c.other->Body());
            else if (phase == ContactPhase::End)
                ++ends;
            else
                ++others;
        }
        void OnOverlap(ContactPhase, const PhysicsOverlap&) override {}
    } breaker;
    // Must be set before the first step, as the listener starts without a world.
    breaker.world = &world;
    // The ground is made first and so is self in each pair; the body destroyed is then a ball and
    // never the ground.
    Ground(0);
    // Balls of radius 1 stand 3 units apart, so they do not touch each other, and start 0.1 above
    // the ground.
    for (int i = 0; i < 4; ++i) Ball(BodyKind::Dynamic, {i * 3.0f, 1.1f});
    for (int i = 0; i < 10; ++i) world.Step(&breaker);
    // Each destroyed ball still gets its one End, and no Stay comes between Begin and End.
    EXPECT_EQ(breaker.ends, 4);
    EXPECT_EQ(breaker.others, 0);
    EXPECT_EQ(world.Bodies().size(), 1u);
}

TEST_F(PhysicsWorldTest, NonFiniteInputIsRefusedWithAFault) {
    // The faults are expected here, so the log is muted for the attempts and turned on again
    // afterwards.
    Log::SetQuiet(true);
    PhysicsCollider& ball = Ball(BodyKind::Dynamic, {1, 2});
    PhysicsBody& body = ball.Body();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Each attempt passes one NaN or infinity through a different setter, so a failure names the
    // setter by its index.
    std::vector<std::function<void()>> attempts = {
        [&] {
            body.SetPosition({nan, 0});
        },
        [&] { body.SetRotation(inf); },
        [&] {
            body.AddForce({0, inf});
        },
        [&] {
            body.AddForce({nan, 0}, ForceMode::Impulse);
        },
        [&] {
            body.SetVelocity({inf, 0});
        },
        [&] {
            body.MoveTo({0, nan});
        },
        [&] {
            ball.SetPlacement({{0, 0}, 0, {nan, 1}});
        },
        [&] {
            world.SetGravity({0, -inf});
        },
    };
    for (size_t i = 0; i < attempts.size(); ++i) {
        // The count starts from zero each time, so a setter that reports nothing cannot hide
        // behind one that reports twice.
        Log::ResetFaults();
        attempts[i]();
        EXPECT_EQ(Log::FaultCount(), 1) << "attempt " << i;
    }
    Log::ResetFaults();
    Log::SetQuiet(false);
    // With gravity off, nothing but a leftover of the refused values could move the ball. That is
    // why position and velocity can be compared exactly after two steps.
    world.SetGravity({0, 0});
    Steps(2);
    EXPECT_EQ(body.Position(), Vec2(1, 2));
    EXPECT_EQ(body.Velocity(), Vec2(0));
    // The refused scale must leave the old one in force, so the ball still has its radius of 1.
    EXPECT_NEAR(ball.WorldBounds().extents.x, 1, 1e-4f);
}

TEST_F(PhysicsWorldTest, CollidersFollowPlacementAndScale) {
    PhysicsBody& body = world.CreateBody(BodyKind::Kinematic, {10, 0});
    // The second pair is the box's offset from its body: 10 + 1 puts the centre at x 11.
    PhysicsCollider& box = world.CreateCollider(body, BoxOutline{{2, 1}, {1, 0}});
    EXPECT_NEAR(box.WorldBounds().center.x, 11, 1e-4f);
    EXPECT_NEAR(box.WorldBounds().extents.x, 1, 1e-4f);

    // The object is scaled (2, 3) and turned a quarter; the offset turns and grows with it.
    box.SetPlacement({{0, 5}, 90, {2, 3}});
    // Scale comes first, then the turn, then the placement: offset (1, 0) becomes (2, 0), then (0,
    // 2), then (0, 7), and with the body at x 10 the centre is (10, 7). The size 2 x 1 grows to 4
    // x 3 and lies turned as 3 x 4.
    Bounds b = box.WorldBounds();
    EXPECT_NEAR(b.center.x, 10, 1e-3f);
    EXPECT_NEAR(b.center.y, 7, 1e-3f);
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 2, 1e-3f);

    // Mirrored: still a solid box, not turned inside out.
    box.SetPlacement({{0, 0}, 0, {-1, 1}});
    // The mirrored offset puts the centre at x 9, so the box covers x 8..10.
    EXPECT_TRUE(box.Contains({9.5f, 0}));
    EXPECT_FALSE(box.Contains({10.5f, 0}));

    PhysicsCollider& circle = world.CreateCollider(body, CircleOutline{1});
    // A circle cannot become an ellipse, so the larger of the two scales sets its radius: 1 * 3.
    circle.SetPlacement({{0, 0}, 0, {0.5f, 3}});
    EXPECT_NEAR(circle.WorldBounds().extents.x, 3, 1e-3f);
    circle.SetPlacement({{0, 0}, 0, {0, 0}});  // scaled to nothing: takes no part, no fault
    EXPECT_FALSE(circle.Active());
    // The circle's centre is here too, but being inactive it leaves the point to the box, whose
    // right edge it is on.
    EXPECT_EQ(world.OverlapPoint({10, 0}), &box);
}

// The outline's last point repeats its first, so the shape has to cope with a closing duplicate as
// well as with the inward corner at (2, 2).
TEST_F(PhysicsWorldTest, ConcavePolygonKeepsItsNotch) {
    // An L: the square 2..4 x 2..4 is cut away.
    PhysicsCollider& ell =
        world.CreateCollider(world.CreateBody(BodyKind::Static),
                             PolygonOutline{{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}}});
    EXPECT_EQ(world.OverlapPoint({1, 1}), &ell);
    EXPECT_EQ(world.OverlapPoint({3, 1}), &ell);
    EXPECT_EQ(world.OverlapPoint({1, 3}), &ell);
    // The point lies on the straight line from (4, 2) to (2, 4), so a convex hull around the
    // outline would take it in.
    EXPECT_EQ(world.OverlapPoint({3, 3}), nullptr);
    EXPECT_NEAR(ell.WorldBounds().extents.x, 2, 1e-3f);
}

TEST_F(PhysicsWorldTest, KinematicMoveCarriesAndInterpolates) {
    world.SetGravity({0, 0});
    PhysicsBody& mover = world.CreateBody(BodyKind::Kinematic, {0, 0});
    world.CreateCollider(mover, BoxOutline{{2, 2}});
    mover.SetVelocity({0, 5});
    // For one step the move takes the place of the set velocity, whatever speed the distance
    // needs; here 4 units in 0.02 s.
    mover.MoveTo({4, 0});
    Steps(1);
    EXPECT_NEAR(mover.Position().x, 4, 1e-4f);
    EXPECT_NEAR(mover.Velocity().y, 5, 1e-4f);  // given back after the move
    // Halfway between the pose before the step, x 0, and the one after it, x 4.
    EXPECT_NEAR(mover.InterpolatedPosition(0.5f).x, 2, 1e-4f);

    PhysicsBody& spinner = world.CreateBody(BodyKind::Dynamic, {0, 20});
    world.CreateCollider(spinner, BoxOutline{{2, 2}});
    // Without drag the spin could not fade by itself, so only the fixed rotation can account for
    // the zero below.
    spinner.SetAngularDrag(0);
    spinner.AddTorque(360, ForceMode::Impulse);
    EXPECT_GT(spinner.AngularVelocity(), 0);
    // Fixing the rotation has to stop the spin already there and also refuse the torque and
    // angular velocity given afterwards.
    spinner.SetFixedRotation(true);
    spinner.AddTorque(360, ForceMode::Impulse);
    spinner.SetAngularVelocity(90);
    float turned = spinner.Rotation();
    Steps(1);
    EXPECT_EQ(spinner.AngularVelocity(), 0);
    // The angle is kept as it was when the rotation was fixed, not set back to zero.
    EXPECT_EQ(spinner.Rotation(), turned);
}
}  // namespace
