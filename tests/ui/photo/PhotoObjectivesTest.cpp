// What a photo shows and whom it pleases: tags and their related tags, the counts per photo, the
// objectives that wait for a photo, and a robot's wish that moves its dialogue on once.
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "quests/dialogue/DialogueListener.h"
#include "ui/UiFixture.h"
#include "ui/photo/EnableOnPhoto.h"
#include "ui/photo/FindPhotoObject.h"
#include "ui/photo/ObjectProperties.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/photo/PhotoObject.h"
#include "ui/photo/PhotoObjectActivation.h"

namespace {
// Fixture with four photo subjects: three near the origin, in front of the camera, and one at x
// 900, out of its view. The tests change what a photo holds by moving robots, never by editing the
// album.
class PhotoObjectivesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A is related to B; C stands alone.
        Write("data/photo/a.yaml", "type: ObjectProperty\nvalue: robot\nrelatedProperties: [photo/b]\n");
        // The tag files are written before Open because the scene refers to them by path.
        Write("data/photo/b.yaml", "type: ObjectProperty\nvalue: machine\n");
        Write("data/photo/c.yaml", "type: ObjectProperty\nvalue: flower\n");
        Open(R"(objects:
  - {name: Camera, at: [0, 0, -100], Camera: {}}
  - {name: Run, GameManager: {photomanager: /Photo}}
  - {name: Photo, PhotoModeManager: {}}
  - {name: Robot1, at: [5, 5], SpriteRenderer: {}, PhotoObject: {}, ObjectProperties: {properties: [photo/a]}}
  - {name: Robot2, at: [-5, 0], SpriteRenderer: {}, PhotoObject: {}, ObjectProperties: {properties: [photo/a, photo/c, photo/c]}}
  - {name: Plain, at: [0, 8], SpriteRenderer: {}, PhotoObject: {}}
  - {name: Far, at: [900, 0], SpriteRenderer: {}, PhotoObject: {}, ObjectProperties: {properties: [photo/c]}}
  - name: Wish
    EnableOnPhoto: {photoRequirements: [{property: photo/a, count: 2}]}
)");
        Frames(1);
        photo = Get<PhotoModeManager>("Photo");
        // These are the same objects the scene's components hold, so the tests can compare tags by
        // pointer.
        a = Resources::Load<ObjectProperty>("photo/a");
        b = Resources::Load<ObjectProperty>("photo/b");
        c = Resources::Load<ObjectProperty>("photo/c");
        photo->Init();
    }
    // Puts an object at the same x as Far, where a photo no longer takes it in. It stays in the
    // scene, so a later SetPosition can bring it back.
    void MoveAway(const std::string& name) { scene->Find(name)->SetPosition(Vec3(900, 0, 0)); }

    PhotoModeManager* photo = nullptr;
    ObjectProperty *a = nullptr, *b = nullptr, *c = nullptr;
};
}  // namespace

TEST_F(PhotoObjectivesTest, RelatedTagsJoinOnceAndAuthoredOnesStay) {
    // Only A was authored; B joined through A's related tags.
    EXPECT_EQ(Get<ObjectProperties>("Robot1")->properties, (std::vector<ObjectProperty*>{a, b}));
    auto* second = Get<ObjectProperties>("Robot2");
    // The doubled C is kept as authored and B is appended behind it, so joining adds what is
    // missing but does not tidy the list.
    EXPECT_EQ(second->properties, (std::vector<ObjectProperty*>{a, c, c, b}));
    // Duplicates count, so one object can supply two of the same tag.
    EXPECT_EQ(second->GetPropertyCount(c), 2);
    EXPECT_TRUE(second->HasProperties({a, b, c}));
    EXPECT_FALSE(Get<ObjectProperties>("Robot1")->HasProperties({a, c}));

    // B related back to A: the cycle ends, each tag once.
    b->relatedProperties = {a};
    auto* first = Get<ObjectProperties>("Robot1");
    first->properties = {a, nullptr};
    // A brings in B, and B names A, which is already listed, so the walk stops there. The null
    // entry is passed over but keeps its place.
    first->GetExtendedProperties();
    EXPECT_EQ(first->properties, (std::vector<ObjectProperty*>{a, nullptr, b}));
    // The tag is a loaded object shared with the scene, so the link made here is taken out again.
    b->relatedProperties.clear();
}

TEST_F(PhotoObjectivesTest, APhotoCountsTheTagsOfWhatIsInView) {
    ASSERT_EQ(photo->PhotoObjectsInScene.size(), 4u);
    photo->AddPhoto({});
    const PhotoContents& shot = photo->PhotoLibrary.front();
    EXPECT_EQ(shot.PhotoObjects.size(), 3u) << "the far one is out of view; the plain one counts no tags";
    struct Case {
        std::vector<PropertyCount> wanted;
        bool met;
    };
    // The photo's totals are A 2, B 2 and C 2: Robot1 gives A and B, Robot2 gives A, B and C
    // twice. Every entry of a list must be met, so B 1 with A 3 fails on A alone, while an empty
    // list and a count of 0 are met by any photo.
    const Case cases[] = {
        {{}, true},        {{{a, 2}, {b, 2}}, true},  {{{c, 2}}, true},         {{{a, 3}}, false},
        {{{c, 3}}, false}, {{{b, 1}, {a, 3}}, false}, {{{c, 0}, {a, 1}}, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shot.HasRequirements(cases[i].wanted), cases[i].met) << i;
}

TEST_F(PhotoObjectivesTest, AnObjectiveIsMetOnceByTheRightPhoto) {
    auto* wish = Get<EnableOnPhoto>("Wish");
    int met = 0, armed = 0;
    // Both counters are locals caught by reference, so these events must not be raised after the
    // test body ends.
    wish->onEnableTriggered.listeners.Add(this, [&met] { ++met; });
    wish->onDisableTriggered.listeners.Add(this, [&armed] { ++armed; });
    // Arming raises the disable event, which is why the count is 1 here and 2 after the second
    // arming below.
    wish->EnableStartState();
    EXPECT_EQ(armed, 1);

    // With Robot2 gone the photo holds A once, and the wish asks for two.
    MoveAway("Robot2");
    photo->AddPhoto({});
    // The event is raised after AddPhoto, so the new photo is already in the library when the
    // listeners look.
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(met, 0) << "one robot is not two";
    scene->Find("Robot2")->SetPosition(Vec3(-5, 0, 0));
    photo->AddPhoto({});
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(met, 1);
    photo->AddPhoto({});
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(met, 1) << "met once until the next quest start";

    // Any photo of the album: the qualifying ones already taken count at the next photo.
    wish->onlyLastPhoto = false;
    wish->EnableStartState();
    MoveAway("Robot1");
    // This photo shows only Robot2 and so holds A once, too few by itself. The second and third
    // photos hold A twice, and with the whole album allowed they meet the wish.
    photo->AddPhoto({});
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(met, 2);
    EXPECT_EQ(armed, 2);
}

namespace {
// Has no set-up of its own; the test opens its scene itself, with a robot that carries dialogue,
// wish and task together.
class RobotWishTest : public UiFixture {};
}  // namespace

TEST_F(RobotWishTest, ARobotsWishMovesItsDialogueOnOnce) {
    Write("data/photo/c.yaml", "type: ObjectProperty\nvalue: flower\n");
    Open(R"(objects:
  - {name: Camera, at: [0, 0, -100], Camera: {}}
  - {name: Globals, Globals: {}}
  - {name: Run, GameManager: {photomanager: /Photo}}
  - {name: Photo, PhotoModeManager: {}}
  - name: Ben
    at: [0, 0]
    SpriteRenderer: {}
    PhotoObject: {}
    ObjectProperties: {properties: [photo/c]}
    DialogueListener: {DContent: [{}, {}, {}, {}, {}]}
    FindPhotoObject: {propertyRequirements: [{property: photo/c, count: 1}]}
    PhotoObjectActivation: {}
)");
    Frames(1);
    auto* robot = Get<DialogueListener>("Ben");
    auto* wish = Get<FindPhotoObject>("Ben");
    auto* task = Get<PhotoObjectActivation>("Ben");
    auto* mode = Get<PhotoModeManager>("Photo");
    mode->Init();
    EXPECT_TRUE(mode->PhotoObjectsInScene.empty()) << "the robot is no subject before its task";
    // Taken while the list of subjects is empty, so this photo cannot count towards the wish.
    mode->AddPhoto({});
    // An entry in the middle of the five, which leaves room for the dialogue to move on.
    robot->DCurrent = 2;
    task->AddPhotoObjectTo();
    task->AddPhotoObjectTo();  // twice: still one listener
    EXPECT_EQ(mode->OnPhotoTaken.Count(), 1);
    // Read after the task was given, so the check below measures only the step the photo causes,
    // whatever giving the task did to the dialogue.
    const int asked = robot->DCurrent;
    // The second call added no second subject either.
    EXPECT_EQ(mode->PhotoObjectsInScene.size(), 1u);
    mode->AddPhoto({});
    mode->AddPhoto({});
    mode->OnPhotoTaken.Raise();
    // Two qualifying photos and two raises: the first raise moves the dialogue on, and the second
    // must find the wish already met.
    mode->OnPhotoTaken.Raise();
    EXPECT_EQ(robot->DCurrent, asked + 1) << "once, though two photos qualify";

    // A reset of the run makes the wish inactive and takes its listener off the photo event, so
    // nothing from this run answers a later photo.
    Globals::GameGlobals->OnResetEvent.Raise();
    EXPECT_FALSE(wish->isActive);
    EXPECT_EQ(mode->OnPhotoTaken.Count(), 0);
}
