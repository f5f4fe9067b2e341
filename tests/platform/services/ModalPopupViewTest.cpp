// The dialog on its own canvas over everything: what its touches press, what they keep from the game
// and from the canvases beneath, and how it sits on screens from 4:3 to 21:9.
#include <gtest/gtest.h>

#include "../canvas/CanvasFixture.h"
#include "platform/Binding.h"
#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/GameServices.h"
#include "platform/ModalPopup.h"
#include "platform/SocialShare.h"
#include "platform/TouchGestures.h"
#include "platform/scene/SceneWorld.h"

namespace {
// A game screen: a full-screen button on a canvas of a high order, and a probe of what game code hears.
constexpr const char* kGame = R"(objects:
  - name: Camera
    at: [0, 0, -100]
    Camera: {}
  - name: Probe
    WorldTouchProbe: {}
  - name: Hud
    Canvas: {sortingOrder: 30000}
    children:
      - name: Everything
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        CanvasImage: {color: "#ff3d6e"}
        Button: {}
)";

// Runs real input through a scene where any touch that slips past the dialog leaves a trace:
// hudClicks counts presses of the full-screen button and the probe counts touches heard by game
// code. The log holds what the dialog itself ran.
class DialogOnScreen : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Open(kGame);
        Get<Button>("Hud/Everything")->onClick.listeners.Add(this, [this] { ++hudClicks; });
    }
    // The popup object is a local and is gone when this returns, yet its dialog stays up. The
    // callbacks capture the fixture, which outlives them, and not anything local to this method.
    void ShowLeave() {
        ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
        leave.AddAction("Exit", [this] { log.push_back("exit"); });
        leave.AddAction("Stay!", [this] { log.push_back("stayed"); });
        leave.SetDismissListener([this] { log.push_back("dismissed"); });
        leave.Show();
        Frames(15);  // up and settled
    }
    // Looks in the kept scene, not in the loaded one, which is why the dialog can outlast
    // Scenes::Load.
    static SceneObject* Dialog(const std::string& path) { return SceneWorld::Get().KeptScene().Find(path); }
    // The dialog's objects can remain after it closes, merely switched off, so finding the root is
    // not enough.
    static bool DialogDrawn() {
        SceneObject* root = Dialog("Dialog");
        return root && root->ActiveInHierarchy();
    }
    /// A real tap at the middle of a dialog object (its path below the dialog's canvas).
    void TapOn(const std::string& path) {
        SceneObject* o = Dialog("Dialog/" + path);
        // A failed assertion leaves only this helper, not the test that called it, so later checks
        // in that test still run.
        ASSERT_NE(o, nullptr) << path;
        TapPixels(o->GetComponent<LayoutRect>()->ScreenCenter());
    }
    // Press and release get a frame each, so the finger is seen down before it is seen up.
    // Positions are in screen pixels, with the origin at the lower left.
    void TapPixels(Vec2 px) {
        Input::Queue({InputEvent::Kind::FingerDown, 1, px});
        Frames(1);
        Input::Queue({InputEvent::Kind::FingerUp, 1, px});
        Frames(1);
    }
    int WorldTouches() { return Get<WorldTouchProbe>("Probe")->seen; }

    std::vector<std::string> log;
    int hudClicks = 0;
};
}  // namespace

TEST_F(DialogOnScreen, ButtonsPressTheirActionsAndNothingBeneathHearsTheTouch) {
    ShowLeave();
    ASSERT_TRUE(DialogDrawn());
    std::string why;
    // The button exists but is refused as a target, and the reason names the dialog object lying
    // over it.
    EXPECT_FALSE(Binding::LocateTap("Everything", why));
    EXPECT_NE(why.find("covered by '/Dialog/"), std::string::npos) << why;
    EXPECT_TRUE(Binding::LocateTap("Stay!", why)) << "the driver finds a dialog button by its label";
    // The count is static and may already hold taps from other tests, so only the difference
    // matters.
    const int taps = TouchGestures::taps;
    TapOn("Panel");  // on the panel, between things: nothing
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(ModalPopup::Current());
    TapOn("Panel/Buttons/Stay!");
    EXPECT_EQ(log, std::vector<std::string>{"stayed"});
    // Closing takes effect in the tap itself, while the picture fades. That is why Current is
    // empty here but DialogDrawn is checked only ten frames later.
    EXPECT_FALSE(ModalPopup::Current());
    EXPECT_EQ(hudClicks, 0) << "a canvas of any order beneath hears nothing";
    EXPECT_EQ(WorldTouches(), 0);
    EXPECT_EQ(TouchGestures::taps, taps) << "no gesture behind the dialog";

    Frames(10);
    EXPECT_FALSE(DialogDrawn()) << "faded out and switched off";
    TapPixels({300, 300});
    EXPECT_EQ(hudClicks, 1) << "once the dialog is gone, the canvas beneath takes touches again";
}

TEST_F(DialogOnScreen, ATapOnTheShadeOrTheBackKeyDismisses) {
    // Three passes share one set of checks, and each opens a fresh dialog and must leave exactly
    // one "dismissed" in the log.
    for (Key back : {Key::None, Key::Escape, Key::Back}) {  // None: a tap on the shade
        SCOPED_TRACE(static_cast<int>(back));
        log.clear();
        ShowLeave();
        if (back == Key::None) {
            TapPixels({10, 10});  // the lower-left corner, far from the panel
        } else {
            Input::Queue({InputEvent::Kind::KeyDown, 0, {}, back});
            Frames(1);
            EXPECT_FALSE(Input::GetKeyDown(back)) << "the dialog took the key this frame";
            EXPECT_FALSE(Input::GetKey(back));
            // The release is sent too, so that the key is not still held in the next pass or in
            // the check after the loop.
            Input::Queue({InputEvent::Kind::KeyUp, 0, {}, back});
            Frames(1);
        }
        EXPECT_EQ(log, std::vector<std::string>{"dismissed"});
        EXPECT_FALSE(ModalPopup::Current());
        EXPECT_EQ(hudClicks, 0);
        // Lets the closed dialog fade out before the next pass shows another.
        Frames(10);
    }
    // With no dialog up, the same key is the game's again.
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Escape});
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // The one entry is from the loop's last pass, which cleared the log at its start.
    EXPECT_EQ(log.size(), 1u) << "nothing more to dismiss";
}

TEST_F(DialogOnScreen, AFingerAlreadyDownOnTheGameIsTakenFromItWhileTheDialogShows) {
    // The full-screen button would otherwise take the finger before the probe could hear it.
    Find("Hud")->SetActive(false);  // the finger lands on the game itself
    Input::Queue({InputEvent::Kind::FingerDown, 2, {640, 100}});
    Frames(1);
    const int before = WorldTouches();
    EXPECT_GT(before, 0) << "the game hears the held finger";
    // Runs 15 frames with finger 2 still held. The probe's count would grow in each of them if the
    // game went on hearing it.
    ShowLeave();
    EXPECT_EQ(WorldTouches(), before);
    Input::Queue({InputEvent::Kind::FingerUp, 2, {640, 100}});
    Frames(1);
    EXPECT_EQ(WorldTouches(), before) << "nor its release";
    EXPECT_TRUE(ModalPopup::Current()) << "and it does not dismiss the dialog it never touched";
}

TEST_F(DialogOnScreen, AnActionMayShowTheNextDialogAndAShownOneOutlivesASceneSwitch) {
    // The popup is a temporary that dies at the end of this statement, so what is on screen cannot
    // depend on it. Its action shows a second popup while the first one's press is still being
    // handled. That works because a dialog is closed before its action runs; closing afterwards
    // would take the new one down.
    ModalPopup("Leave?", "")
        .AddAction(
            "Exit",
            [this] {
                ModalPopup("Sure?", "All of it?").AddAction("Yes", [this] { log.push_back("yes"); }).Show();
            })
        .Show();
    Frames(15);
    TapOn("Panel/Buttons/Exit");
    ASSERT_TRUE(ModalPopup::Current());
    EXPECT_EQ(ModalPopup::shownTitle, "Sure?");
    // The second dialog needs its own frames to settle before its texts are read and its button is
    // tapped by position.
    Frames(15);
    EXPECT_EQ(Dialog("Dialog/Panel/Message")->GetComponent<CanvasText>()->text, "All of it?");
    EXPECT_FALSE(Dialog("Dialog/Panel/Buttons/Exit")) << "the buttons are the new dialog's";

    // Loading an empty scene takes away the Hud and the probe, so what can still be tapped is the
    // dialog alone.
    Write("scenes/Other.yaml", "objects: []\n");
    Scenes::Load("Other");
    Frames(2);
    ASSERT_TRUE(DialogDrawn());
    TapOn("Panel/Buttons/Yes");
    EXPECT_EQ(log, std::vector<std::string>{"yes"});
}

// Checks the layout in canvas units for each screen shape: the panel inside the screen, the
// buttons inside the panel and below the message, and no text overflowing its box.
TEST_F(DialogOnScreen, PanelButtonsAndTextsFitFromFourThirdsToTwentyOneNinths) {
    struct Case {
        int width, height, buttons;
        std::string message;
    };
    // Forty letters without a space, so there is no gap between words at which to wrap them.
    const std::string longMessage(40, 'w');
    std::string paragraph;
    // Sixty words of six characters with their spaces, 360 in all, to make the message run over
    // many lines.
    for (int i = 0; i < 60; ++i) paragraph += "wordy ";
    for (const Case& c : std::vector<Case>{{1440, 1080, 1, "Short."},
                                           {1920, 1080, 3, paragraph},
                                           {2520, 1080, 2, longMessage + " " + longMessage},
                                           {1080, 1920, 3, paragraph}}) {
        // Packs width and button count into one number: 1920 wide with 3 buttons traces as 19203.
        SCOPED_TRACE(c.width * 10 + c.buttons);
        app->Resize(c.width, c.height);
        ModalPopup popup("A rather long title for a small dialog", c.message);
        // The label also names the button's object, which is how the loop below finds it. An empty
        // action is allowed.
        for (int i = 0; i < c.buttons; ++i) popup.AddAction("Button label " + std::to_string(i), {});
        popup.Show();
        Frames(15);
        // Read after the resize, since the canvas size changes with the shape of the screen and is
        // not the pixel size.
        const Vec2 size = Dialog("Dialog")->GetComponent<Canvas>()->Size();
        const Rect screen{0, 0, size.x, size.y};
        const Rect panel = Dialog("Dialog/Panel")->GetComponent<LayoutRect>()->CanvasRect();
        EXPECT_GE(panel.x, screen.x);
        EXPECT_LE(panel.Max().x, screen.Max().x);
        EXPECT_GE(panel.y, screen.y);
        EXPECT_LE(panel.Max().y, screen.Max().y);
        auto* message = Dialog("Dialog/Panel/Message")->GetComponent<CanvasText>();
        auto* title = Dialog("Dialog/Panel/Title")->GetComponent<CanvasText>();
        EXPECT_FALSE(message->Layout().overflows);
        EXPECT_FALSE(title->Layout().overflows);
        const Rect text = message->Object().GetComponent<LayoutRect>()->CanvasRect();
        for (int i = 0; i < c.buttons; ++i) {
            SceneObject* b = Dialog("Dialog/Panel/Buttons/Button label " + std::to_string(i));
            ASSERT_NE(b, nullptr);
            const Rect r = b->GetComponent<LayoutRect>()->CanvasRect();
            // The smaller side counts, so a wide but flat button would fail.
            EXPECT_GE(std::min(r.width, r.height), 120) << "a touch target";
            EXPECT_GE(r.x, panel.x);
            EXPECT_LE(r.Max().x, panel.Max().x);
            // With y growing upwards, a button's top edge must not rise above the bottom edge of
            // the text.
            EXPECT_LE(r.Max().y, text.y) << "under the message";
            EXPECT_FALSE(b->Find("Label")->GetComponent<CanvasText>()->Layout().overflows);
        }
        // Takes the dialog down before the next case, so no pass starts with the last one's dialog
        // up.
        ModalPopup::Clear();
    }
}

TEST_F(DialogOnScreen, TheBoardShowsItsBestScoresInATableAndCloses) {
    GameServices::SetOrder("Time: Level 3", ScoreOrder::LowFirst);
    // Reported out of order on purpose: lowest first, the rows must read 28250, 30500, 41000.
    for (int64_t score : {30500, 28250, 41000}) GameServices::ReportScore(score, "Time: Level 3");
    GameServices::ShowLeaderboardUI("Time: Level 3");
    Frames(15);
    ASSERT_TRUE(DialogDrawn());
    EXPECT_FALSE(Dialog("Dialog/Panel/Message")->ActiveSelf()) << "the table stands in its place";
    auto cell = [](int row, const char* column) {
        // Rows are found by position and columns by name. The text comes back with its markup,
        // hence the bold tags in the expected values.
        return Dialog("Dialog/Panel/Scores")->Child(row)->Find(column)->GetComponent<CanvasText>()->text;
    };
    EXPECT_EQ(cell(0, "Score"), "<b>28250</b>") << "best first";
    EXPECT_EQ(cell(0, "Rank"), "<b>1</b>");
    EXPECT_EQ(cell(2, "Score"), "<b>41000</b>");
    EXPECT_FALSE(cell(0, "Date").empty());
    // A fourth row object exists although there are three scores, so unused rows have to be
    // switched off.
    EXPECT_FALSE(Dialog("Dialog/Panel/Scores")->Child(3)->ActiveSelf()) << "no empty rows";
    TapOn("Panel/Buttons/Close");
    EXPECT_TRUE(GameServices::shownBoard.empty());
    EXPECT_FALSE(ModalPopup::Current());

    // The same dialog objects now serve a board without scores, so the message must come back on
    // and the table go off.
    GameServices::ShowLeaderboardUI("Nobody played");
    Frames(15);
    EXPECT_TRUE(Dialog("Dialog/Panel/Message")->ActiveSelf());
    EXPECT_FALSE(Dialog("Dialog/Panel/Scores")->ActiveSelf());
}

TEST_F(DialogOnScreen, TheShareNoticeShowsOverEverythingAndLetsTouchesThrough) {
    // Two by two pixels of four bytes each; the size has to agree with the width and height given
    // to Share.
    std::vector<uint8_t> pixels(2 * 2 * 4, 120);
    ASSERT_FALSE(SocialShare::Share(ShareApp::WhatsApp, "look", 2, 2, pixels).empty());
    Frames(20);
    SceneObject* notice = SceneWorld::Get().KeptScene().Find("Share Notice");
    ASSERT_TRUE(notice && notice->ActiveInHierarchy());
    EXPECT_EQ(notice->Find("Pill/Text")->GetComponent<CanvasText>()->text, SocialShare::notice);
    // The tap lands on the pill itself, and the button of the canvas beneath must still get it.
    TapPixels(notice->Find("Pill")->GetComponent<LayoutRect>()->ScreenCenter());
    EXPECT_EQ(hudClicks, 1) << "the notice covers nothing";
    // As many frames of 0.02 seconds as the notice lasts. With the 20 frames already run above,
    // its time is surely over.
    Frames(int(SocialShare::NoticeLength / 0.02f));
    EXPECT_FALSE(notice->ActiveInHierarchy()) << "gone after its time";
}
