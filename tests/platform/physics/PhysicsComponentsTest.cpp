// The physics components in the frame loop: callbacks to both objects, transforms both ways, queries.
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/TriggerVolume.h"
#include "platform/scene/SceneFixture.h"

namespace {
/// Writes down every physics callback of its object.
class Toucher : public SceneComponent {
public:
    static void Describe(Type<Toucher>&) {}
    std::vector<std::string> heard;
    Contact2D lastContact;
    Collider2D* lastOverlap = nullptr;

private:
    void OnContactBegin(const Contact2D& c) override { Note("ContactBegin", c); }
    void OnContactStay(const Contact2D& c) override { Note("ContactStay", c); }
    void OnContactEnd(const Contact2D& c) override { Note("ContactEnd", c); }
    void OnOverlapBegin(Collider2D& other) override { Note("OverlapBegin", other); }
    void OnOverlapStay(Collider2D& other) override { Note("OverlapStay", other); }
    void OnOverlapEnd(Collider2D& other) override { Note("OverlapEnd", other); }
    void OnVolumeEnter(TriggerVolume& other) override {
        heard.push_back("VolumeEnter " + other.Object().Name());
    }
    void Note(const char* what, const Contact2D& c) {
        heard.push_back(std::string(what) + " " + (c.other ? c.other->Object().Name() : "?"));
        lastContact = c;
    }
    void Note(const char* what, Collider2D& other) {
        heard.push_back(std::string(what) + " " + other.Object().Name());
        lastOverlap = &other;
    }
};

class PhysicsComponents : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("project.yaml",
              "tags: [Player]\nlayers: [Default, Pip, Ghost]\nignoreCollisions: [[Pip, Ghost]]\n");
        MakeApp([] { RegisterComponent<Toucher>("Toucher"); });
    }
    Scene* Open(const std::string& yaml) {
        Write("scenes/Test.yaml", yaml);
        return Scenes::Load("Test");
    }
    SceneObject* Find(const char* name) { return Scenes::Find("Test")->Find(name); }
    Toucher& Heard(const char* name) { return *Find(name)->GetComponent<Toucher>(); }
    static int Count(const Toucher& t, const std::string& what) {
        return static_cast<int>(std::count(t.heard.begin(), t.heard.end(), what));
    }
};

constexpr const char* kGround = R"(
  - name: Ground
    Toucher: {}
    EdgeCollider2D: {points: [[-50, 0], [0, -2], [50, 0]]}
)";

TEST_F(PhysicsComponents, FallingBodyTouchesTheGroundAndBothHearIt) {
    Open(std::string("objects:") + kGround + R"(
  - name: Pip
    at: [0, 4]
    Toucher: {}
    Rigidbody2D: {mass: 2}
    CircleCollider2D: {radius: 1}
)");
    Find("Pip")->GetComponent<Rigidbody2D>()->SetVelocity({0, -30});
    Frames(30);
    const Toucher& pip = Heard("Pip");
    ASSERT_EQ(Count(pip, "ContactBegin Ground"), 1);
    EXPECT_GT(Count(pip, "ContactStay Ground"), 5);
    EXPECT_EQ(Count(Heard("Ground"), "ContactBegin Pip"), 1);
    // The pip lies on the line: its object was moved by the solver, down to about 1 above the dip.
    EXPECT_NEAR(Find("Pip")->Position().y, -1, 0.3f);
    EXPECT_GT(pip.lastContact.normal.y, 0.9f);
    EXPECT_EQ(pip.lastContact.self, Find("Pip")->GetComponent<Collider2D>());
    EXPECT_GE(pip.lastContact.pointCount, 1);
    // The Begin told the approach: the pip was falling, the ground still.
    Find("Pip")->GetComponent<Rigidbody2D>()->SetVelocity({0, -30});
    Find("Pip")->SetPosition({0, 3, 0});
    std::string begins = "ContactBegin Ground";
    int before = Count(pip, begins);
    while (Count(pip, begins) == before && Heard("Pip").heard.size() < 1000) Frames(1);
    EXPECT_LT(pip.lastContact.relativeVelocity.y, -25);
    EXPECT_GT(Heard("Ground").lastContact.relativeVelocity.y, 25);
}

TEST_F(PhysicsComponents, HeldBodyMovedByCodeIsSeenByTriggerUntilItsColliderIsOff) {
    Open(R"(objects:
  - name: Zone
    Toucher: {}
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
  - name: Pip
    at: [30, 0]
    Toucher: {}
    Rigidbody2D: {bodyType: Kinematic}
    CircleCollider2D: {radius: 1}
)");
    Frames(2);
    EXPECT_TRUE(Heard("Zone").heard.empty());
    // Moved the way a tween moves it: the transform, a little each frame.
    for (int i = 0; i < 10; ++i) {
        Find("Pip")->SetPosition({30 - 3.0f * (i + 1), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(Count(Heard("Zone"), "OverlapBegin Pip"), 1);
    EXPECT_EQ(Count(Heard("Pip"), "OverlapBegin Zone"), 1);
    EXPECT_EQ(Heard("Pip").lastOverlap, Find("Zone")->GetComponent<Collider2D>());

    // Switched off: the zone hears the end at once, before any further step.
    Find("Pip")->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Heard("Zone").heard.back(), "OverlapEnd Pip");
    Frames(3);
    EXPECT_EQ(Heard("Zone").heard.back(), "OverlapEnd Pip");
    // A deactivated object ends its overlaps the same way.
    Find("Pip")->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Heard("Zone").heard.back(), "OverlapBegin Pip");
    Find("Pip")->SetActive(false);
    EXPECT_EQ(Heard("Zone").heard.back(), "OverlapEnd Pip");
}

TEST_F(PhysicsComponents, CollidersFollowScaleAndChildPlacement) {
    Open(R"(objects:
  - name: Body
    at: [10, 0]
    Rigidbody2D: {bodyType: Kinematic}
    children:
      - name: Arm
        at: [4, 0]
        BoxCollider2D: {size: [2, 2]}
)");
    Frames(1);
    Collider2D* arm = Find("Body")->Find("Arm")->GetComponent<Collider2D>();
    EXPECT_EQ(arm->AttachedBody(), Find("Body")->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(arm->WorldBounds().center.x, 14, 1e-3f);
    // The body's object grows and turns: the arm's box goes with it.
    Find("Body")->SetLocalScale({2, 2, 1});
    Find("Body")->SetLocalEuler({0, 0, 90});
    Frames(1);
    Bounds b = arm->WorldBounds();
    EXPECT_NEAR(b.center.x, 10, 1e-2f);
    EXPECT_NEAR(b.center.y, 8, 1e-2f);
    EXPECT_NEAR(b.extents.x, 2, 1e-2f);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 9}), arm);
    // Without the body the arm stands on its own where it is; with it again, it goes with it.
    Rigidbody2D* body = Find("Body")->GetComponent<Rigidbody2D>();
    body->SetEnabled(false);
    EXPECT_EQ(arm->AttachedBody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 9}), arm);
    body->SetEnabled(true);
    EXPECT_EQ(arm->AttachedBody(), body);
    // Taken out from under the body, it stands on its own from the next step.
    arm->Object().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(arm->AttachedBody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 9}), arm);
    arm->Object().SetParent(Find("Body"));
    Frames(1);
    EXPECT_EQ(arm->AttachedBody(), body);
}

TEST_F(PhysicsComponents, RayCastsSkipTheCasterByLayerAndTriggersWhenAsked) {
    Open(R"(objects:
  - name: Pip
    layer: Pip
    Rigidbody2D: {bodyType: Kinematic}
    CircleCollider2D: {radius: 1}
  - name: Mist
    at: [5, 0]
    BoxCollider2D: {isTrigger: true, size: [1, 10]}
  - name: Wall
    at: [10, 0]
    BoxCollider2D: {size: [1, 10]}
)");
    Frames(1);
    uint32_t notPip = ~Physics2D::Mask({"Pip"});
    RayHit2D hit = Physics2D::RayCast({-5, 0}, {1, 0}, 30, notPip);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Object().Name(), "Mist");
    Physics2D::queriesHitTriggers = false;
    hit = Physics2D::RayCast({-5, 0}, {1, 0}, 30, notPip);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Object().Name(), "Wall");
    EXPECT_NEAR(hit.distance, 14.5f, 0.05f);
    hit = Physics2D::RayCast({-5, 0}, {1, 0}, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Object().Name(), "Pip");
    EXPECT_FALSE(Physics2D::LayersCollide(1, 2));
}

TEST_F(PhysicsComponents, BodiesAreDrawnBetweenSteps) {
    Physics2D::gravity = {0, 0};
    Open(R"(objects:
  - name: Pip
    Rigidbody2D: {}
    CircleCollider2D: {}
)");
    Frames(1, 0.02);
    Find("Pip")->GetComponent<Rigidbody2D>()->velocity = {100, 0};  // as content or the driver would
    // Shown a step behind, between the last two poses by the time not yet stepped.
    Frames(1, 0.03);  // one step, half a step left over
    Rigidbody2D* body = Find("Pip")->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->BodyPosition().x, 2, 1e-3f);
    EXPECT_NEAR(Find("Pip")->Position().x, 1, 1e-3f);
    EXPECT_EQ(body->velocity, body->Velocity());
    Frames(1, 0.01);  // a second step, nothing left over
    EXPECT_NEAR(body->BodyPosition().x, 4, 1e-3f);
    EXPECT_NEAR(Find("Pip")->Position().x, 2, 1e-3f);
    // Placed by code, the object wins over the body's last pose.
    Find("Pip")->SetPosition({-20, 0, 0});
    Frames(1, 0.02);
    EXPECT_NEAR(body->BodyPosition().x, -18, 1e-3f);
    // At rest its object is left alone, so whatever follows it sees no change.
    body->SetVelocity({0, 0});
    Frames(2);
    uint32_t version = Find("Pip")->TransformVersion();
    Frames(5);
    EXPECT_EQ(Find("Pip")->TransformVersion(), version);
}

TEST_F(PhysicsComponents, VolumesTellBothSidesOnEntry) {
    Open(R"(objects:
  - name: Gate
    at: [0, 0, 10]
    Toucher: {}
    TriggerVolume: {size: [4, 4, 4]}
  - name: Pip
    at: [0, 0, 20]
    Toucher: {}
    TriggerVolume: {isTrigger: false}
)");
    Frames(2);
    EXPECT_TRUE(Heard("Gate").heard.empty());
    Find("Pip")->SetPosition({1, 0, 11});
    Frames(3);
    EXPECT_EQ(Heard("Gate").heard, std::vector<std::string>{"VolumeEnter Pip"});
    EXPECT_EQ(Heard("Pip").heard, std::vector<std::string>{"VolumeEnter Gate"});
}
}  // namespace
