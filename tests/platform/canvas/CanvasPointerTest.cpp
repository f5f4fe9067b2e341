// Touches on the canvas: what is hit, what is covered, what the world still sees, and the presses,
// drags and scrolls that follow.
#include "CanvasFixture.h"
#include "platform/Binding.h"
#include "platform/Button.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"

namespace {

// Buttons at canvas points (300, 540) and (900, 540), a panel over the second, a world probe outside.
constexpr const char* kMenu = R"(objects:
  - name: World
    WorldTouchProbe: {}
  - name: Ui
    Canvas: {}
    children:
      - name: Play
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [300, 540], size: [200, 120]}
        CanvasImage: {}
        Button: {}
        children:
          - {name: Label, LayoutRect: {size: [180, 100]}, CanvasImage: {touchable: false}}
      - name: Shop
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [900, 540], size: [200, 120]}
        CanvasImage: {}
        Button: {}
      - name: Cover
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [900, 540], size: [400, 400]}
        CanvasImage: {}
  - name: Top
    Canvas: {sortingOrder: 5}
    children:
      - name: Hint
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [1500, 540], size: [200, 200]}
        CanvasImage: {}
)";

// Keeps a count of clicks for each button path, so a test can ask about a button at any time after
// CountClicks.
class CanvasPointerTest : public CanvasFixture {
protected:
    // Looks the path up with find, so asking about a button that was never clicked gives 0 and
    // adds no entry.
    int Clicks(const std::string& path) {
        auto it = clicks.find(path);
        return it == clicks.end() ? 0 : it->second;
    }
    // Needs an open scene, since it looks the button up there. The path is captured by value
    // because the listener outlives this call.
    void CountClicks(const std::string& path) {
        Get<Button>(path)->onClick.listeners.Add(this, [this, path] { ++clicks[path]; });
    }
    std::map<std::string, int> clicks;
};

TEST_F(CanvasPointerTest, HitsTheTopmostAndReportsWhatCovers) {
    Open(kMenu);
    // Turns a canvas point into pixels, as HitTest expects, and gives the path of the object hit,
    // or an empty string for none.
    auto hitAt = [&](Vec2 canvas) -> std::string {
        auto hit = Layout().HitTest(Pixels(canvas));
        return hit ? hit->item->object->Path() : "";
    };
    EXPECT_EQ(hitAt({300, 540}), "/Ui/Play") << "the label takes no touches, so the button under it does";
    EXPECT_EQ(hitAt({900, 540}), "/Ui/Cover") << "later in the hierarchy is on top";
    EXPECT_EQ(hitAt({1500, 540}), "/Top/Hint");
    EXPECT_EQ(hitAt({1500, 900}), "");

    std::string why;
    // A bare name is enough here, while a path such as Ui/Shop works further down. The answer is
    // in screen pixels: 300 * 2 / 3 = 200.
    auto play = Binding::LocateTap("Play", why);
    ASSERT_TRUE(play) << why;
    EXPECT_NEAR(play->x, 300 * Scale(), 0.01f);
    EXPECT_FALSE(Binding::LocateTap("Shop", why));
    EXPECT_NE(why.find("covered by '/Ui/Cover'"), std::string::npos) << why;
    // Only Play counts. Shop has a button too, but the cover lies over it, and the other images
    // have no button.
    EXPECT_EQ(Binding::Pressables().size(), 1u);

    Find("Ui/Cover")->SetActive(false);
    Find("Ui/Play")->SetActive(false);
    // The layout has to be made anew before the searches below can see what was switched off.
    Frames(1);
    EXPECT_TRUE(Binding::LocateTap("Ui/Shop", why)) << why;
    EXPECT_FALSE(Binding::LocateTap("Play", why));
    EXPECT_NE(why.find("hidden"), std::string::npos) << why;
    // A name that is nowhere in the scene fails like a hidden one, with no tap position.
    EXPECT_FALSE(Binding::LocateTap("Nothing", why));
}

TEST_F(CanvasPointerTest, TouchesTakenByTheUiNeverReachTheWorld) {
    Open(kMenu);
    auto* probe = Get<WorldTouchProbe>("World");
    Down({300, 540});
    EXPECT_TRUE(Input::IsPointerOverUI(1));
    // Who owns a touch is settled when the finger goes down. The world's count stays at 0 even
    // while this finger is over nothing.
    Move({1200, 200});  // slides off the button, still the UI's
    Up({1200, 200});
    EXPECT_EQ(probe->seen, 0);
    EXPECT_FALSE(Input::IsPointerOverUI(1));

    // The point is free: the cover reaches only from x 700 to 1100 and y 340 to 740.
    Down({1200, 200}, 2);  // on nothing of the UI
    EXPECT_FALSE(Input::IsPointerOverUI(2));
    Move({300, 540}, 2);  // over a button now, but the touch began in the world
    // For a touch the world owns, this tells where the finger is and not who gets the touch; the
    // probe goes on counting it.
    EXPECT_TRUE(Input::IsPointerOverUI(2));
    Up({300, 540}, 2);
    EXPECT_EQ(probe->seen, 3) << "the world saw the touch on each of its three frames";
}

TEST_F(CanvasPointerTest, ButtonsClickOnReleaseOverThemAndOnlyWhenInteractable) {
    Open(kMenu);
    CountClicks("Ui/Play");
    Tap({300, 540});
    EXPECT_EQ(Clicks("Ui/Play"), 1);

    Down({300, 540});
    EXPECT_TRUE(Get<Button>("Ui/Play")->IsPressed());
    EXPECT_TRUE(Get<Button>("Ui/Play")->IsSelected()) << "a press selects";
    // (360, 560) is still on the button, which covers x 200 to 400 and y 480 to 600, so the
    // release counts as a click.
    Move({360, 560});  // past the drag threshold, but nothing here drags: still a press
    Up({360, 560});
    EXPECT_EQ(Clicks("Ui/Play"), 2);
    Down({300, 540});
    Move({1200, 200});
    Up({1200, 200});
    EXPECT_EQ(Clicks("Ui/Play"), 2) << "released away from the button";
    EXPECT_FALSE(Get<Button>("Ui/Play")->IsPressed());

    // The group is added while the scene runs, and the frame after it lets the layout take it in
    // before the tap.
    Find("Ui/Play")->AddComponent<CanvasGroup>()->interactable = false;
    Frames(1);
    Tap({300, 540});
    EXPECT_EQ(Clicks("Ui/Play"), 2) << "a group that is not interactable stops presses";
    std::string why;
    EXPECT_FALSE(Binding::LocateTap("Play", why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;

    // Until now the probe has seen nothing: even the tap that the group refused was kept from the
    // world. The 2 expected below are therefore the down and up frames of this last tap.
    Find("Ui/Play")->GetComponent<CanvasGroup>()->blocksTouches = false;
    auto* probe = Get<WorldTouchProbe>("World");
    Tap({300, 540});
    EXPECT_EQ(probe->seen, 2) << "a group that blocks nothing lets the touch through to the world";
}

TEST_F(CanvasPointerTest, PressesPunchAndPlayTheirSound) {
    Open(kMenu);
    std::vector<std::string> played;
    // The hook is static and captures a local vector by reference, so it has to be cleared at the
    // end of the test, or later presses would write to a vector that is gone.
    Selectable::soundPlayer = [&](const std::string& id) { played.push_back(id); };
    Down({300, 540});
    Frames(10);
    EXPECT_LT(Get<Button>("Ui/Play")->Object().GetComponent<LayoutRect>()->CanvasRect().width, 201.0f);
    Up({300, 540});
    EXPECT_EQ(played, std::vector<std::string>{"ui_press"});
    // The release punch goes past full size and settles back.
    float largest = 0;
    // Looks after every single frame because the punch passes quickly. largest serves as a flag:
    // it turns 1 once any frame gives a hit.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // The button's right edge is at 400 and this point at 403, so a hit means it has grown to
        // more than 1.03 times its size.
        auto hit = Layout().HitTest(Pixels({300 + 100 * 1.03f, 540}));
        if (hit) largest = 1;
    }
    EXPECT_EQ(largest, 1) << "the punch made the button reach past its edge";
    EXPECT_FALSE(Layout().HitTest(Pixels({300 + 100 * 1.03f, 540}))) << "and it came back";
    Selectable::soundPlayer = nullptr;
}

TEST_F(CanvasPointerTest, TogglesFlipAndShowTheirCheckmark) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Music
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [300, 300], size: [120, 120]}
        CanvasImage: {}
        Toggle: {isOn: true, checkmark: Check}
        children:
          - {name: Check, LayoutRect: {size: [80, 80]}, CanvasImage: {touchable: false}}
)");
    auto* toggle = Get<Toggle>("Ui/Music");
    std::vector<bool> seen;
    toggle->valueChanged.Add(this, [&](bool on) { seen.push_back(on); });
    // The toggle starts on, so the first tap reports false and switches the checkmark object off.
    Tap({300, 300});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(Find("Ui/Music/Check")->ActiveSelf());
    Tap({300, 300});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The second tap left the toggle on, so this is a real change. The checkmark has to follow it,
    // but listeners are not told, and seen stays at two entries.
    toggle->SetIsOnQuietly(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(Find("Ui/Music/Check")->ActiveSelf());
}

TEST_F(CanvasPointerTest, SlidersFollowTheFinger) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Volume
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0.5], position: [100, 500], size: [1000, 120]}
        CanvasImage: {}
        Slider: {minValue: 0, maxValue: 10, value: 2, fillRect: Area/Fill, handleRect: Area/Handle}
        children:
          - name: Area
            LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [-200, 0]}
            children:
              - {name: Fill, LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 1], size: [0, 0]}, CanvasImage: {touchable: false}}
              - {name: Handle, LayoutRect: {size: [120, 120]}, CanvasImage: {touchable: false}}
)");
    // Fill and handle move within Area, which is 200 narrower than the 1000 wide slider and
    // centred in it, hence 800.
    auto* slider = Get<Slider>("Ui/Volume");
    std::vector<float> seen;
    slider->valueChanged.Add(this, [&](float v) { seen.push_back(v); });
    EXPECT_NEAR(Get<LayoutRect>("Ui/Volume/Area/Fill")->CanvasRect().width, 160, 0.01f)
        << "2 of 10 along 800";

    // The area runs from 200 to 1000.
    Down({400, 500});
    // The value comes from the place touched, without a drag: (400 - 200) / 800 * 10 = 2.5.
    EXPECT_NEAR(slider->value, 2.5f, 1e-4f);
    Move({800, 520});
    // 1400 is past the area's end at 1000, so the value stops at 10. The release at the same place
    // changes nothing, which leaves three reports: 2.5, 7.5 and 10.
    Move({1400, 520});
    Up({1400, 520});
    EXPECT_NEAR(slider->value, 10, 1e-4f) << "beyond the end holds at the end";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 7.5f, 1e-4f);
    Frames(1);
    // The frame before this lets the handle catch up with the value; 10 of 10 puts its centre on
    // the area's right end.
    EXPECT_NEAR(Get<LayoutRect>("Ui/Volume/Area/Handle")->CanvasRect().Center().x, 1000, 0.01f);

    slider->wholeNumbers = true;
    // Whole numbers round to the nearest step, 3.4 to 3.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value, 3);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value, 0) << "a value that is not a number falls to the minimum";
}

// Five items of 200 without spacing make the content 1000 high in a viewport of 400, so it can
// scroll by 600. The content hangs from the viewport's top edge by its own top edge, so its
// position.y is the distance scrolled: 0 at the top, larger as the list moves up.
constexpr const char* kList = R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: List
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [100, 100], size: [400, 400]}
        CanvasImage: {}
        ScrollView: {content: Content}
        children:
          - name: Content
            LayoutRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 100]}
            ColumnLayout: {fitContent: true, stretchChildren: true}
            children:
              - {name: Item0, LayoutRect: {size: [0, 200]}, CanvasImage: {}, Button: {}}
              - {name: Item1, LayoutRect: {size: [0, 200]}, CanvasImage: {}, Button: {}}
              - {name: Item2, LayoutRect: {size: [0, 200]}, CanvasImage: {}, Button: {}}
              - {name: Item3, LayoutRect: {size: [0, 200]}, CanvasImage: {}, Button: {}}
              - {name: Item4, LayoutRect: {size: [0, 200]}, CanvasImage: {}, Button: {}}
)";

TEST_F(CanvasPointerTest, ScrollViewsClipTheirContent) {
    Open(kList);
    EXPECT_NEAR(Get<LayoutRect>("Ui/List/Content")->Height(), 1000, 0.01f);
    auto hit = Layout().HitTest(Pixels({300, 50}));  // Item2 lies at 100 below the viewport
    EXPECT_FALSE(hit) << "clipped away";
    std::string why;
    EXPECT_TRUE(Binding::LocateTap("Item0", why)) << why;
    // With the list at the top, Item0 covers y 300 to 500 and Item1 100 to 300, which fills the
    // viewport. Item3 lies wholly below it and offers no point to tap.
    EXPECT_FALSE(Binding::LocateTap("Item3", why));
}

TEST_F(CanvasPointerTest, ScrollViewsDragGlideAndSpringBack) {
    Open(kList);
    CountClicks("Ui/List/Content/Item0");
    auto* list = Get<ScrollView>("Ui/List");
    auto* content = Get<LayoutRect>("Ui/List/Content");
    // Drag up on a button: the list scrolls, the button does not click.
    Down({300, 200});
    // Five moves of 40 take the finger from 200 to 400. The content follows the full 200, so the
    // distance needed to recognise a drag is not lost.
    for (int i = 1; i <= 5; ++i) Move({300, 200 + 40.0f * i});
    EXPECT_NEAR(content->position.y, 200, 0.01f);
    Up({300, 400});
    // The press began on a button inside the list, but the drag went to the list and cancelled the
    // click.
    EXPECT_EQ(Clicks("Ui/List/Content/Item0"), 0);
    EXPECT_GT(list->velocity.y, 100) << "it was moving when let go";
    float before = content->position.y;
    Frames(5);
    EXPECT_GT(content->position.y, before) << "inertia carries it on";
    // Leaves plenty of frames for the glide to die out, since the speed has to reach exactly 0 and
    // not just become small.
    Frames(200);
    EXPECT_EQ(list->velocity.y, 0) << "and it comes to rest";
    // 600 is the content height of 1000 less the viewport's 400, with a little room for rounding.
    EXPECT_LE(content->position.y, 600.01f) << "within its bounds";

    // Pulled down past the top, it gives less than the finger moved and springs back once let go.
    list->SetNormalizedPosition(0, 1);
    Frames(1);
    EXPECT_NEAR(content->position.y, 0, 0.01f);
    Down({300, 200});
    Move({300, 150});
    // The finger is now 200 below where it went down. The content has to move down too, but by
    // less than 200.
    Move({300, 0});
    EXPECT_LT(content->position.y, 0);
    EXPECT_GT(content->position.y, -200) << "rubber band";
    Up({300, 0});
    Frames(60);
    // Springing back ends close to 0 and not exactly there. The check after it allows about the
    // same: 1e-3 of the 600 range is 0.6.
    EXPECT_NEAR(content->position.y, 0, 0.5f);
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-3f);

    // A tap without a drag still presses the item.
    Tap({300, 400});
    // The list is back at the top, so (300, 400) lies on Item0. The drags before added no click,
    // so the count is exactly 1.
    EXPECT_EQ(Clicks("Ui/List/Content/Item0"), 1);
}

}  // namespace

namespace {

/// Writes down the pointer events it takes: presses, drags or both.
class PointerProbe : public PointerReceiver {
public:
    // Makes the three switches settable from the scene text, which is how the board and the piece
    // get different roles.
    static void Describe(Type<PointerProbe>& type) { type.FIELD(presses).FIELD(drags).FIELD(throwOnDrag); }
    bool presses = true;
    bool drags = true;
    bool throwOnDrag = false;
    std::vector<std::string> events;
    Vec2 lastDelta{0};

    void OnPointerDown(PointerEvent& e) override { Note(e, presses, "down"); }
    void OnPointerClick(PointerEvent& e) override { Note(e, presses, "click"); }
    // Writes "begin?" if the event arrives without its dragging flag, so comparing with "begin"
    // checks the flag as well.
    void OnBeginDrag(PointerEvent& e) override { Note(e, drags, e.dragging ? "begin" : "begin?"); }
    void OnDrag(PointerEvent& e) override {
        // Throws before anything is written down, so a failed drag leaves no "drag" in events.
        if (drags && throwOnDrag) throw std::runtime_error("drag went wrong");
        // Kept apart from events, and set even when the drag is then passed on.
        lastDelta = e.canvasDelta;
        Note(e, drags, "drag");
    }
    void OnEndDrag(PointerEvent& e) override { Note(e, drags, "end"); }

private:
    // Takes the event by writing it down, or marks it as passed so that it goes on to a receiver
    // further up the hierarchy.
    void Note(PointerEvent& e, bool takes, const char* what) {
        if (takes)
            events.push_back(what);
        else
            e.passed = true;
    }
};

class PointerEvents : public CanvasFixture {
protected:
    // Calls SceneFixture's SetUp and not CanvasFixture's, which would make an app that doesn't
    // know PointerProbe.
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] {
            RegisterComponent<WorldTouchProbe>("WorldTouchProbe");
            RegisterComponent<PointerProbe>("PointerProbe");
        });
    }
};

TEST_F(PointerEvents, GameComponentsTakeTheEventsTheyOverride) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Board
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        PointerProbe: {presses: false}
        children:
          - name: Piece
            LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], position: [500, 500], size: [200, 200]}
            CanvasImage: {}
            PointerProbe: {drags: false}
)");
    auto* board = Get<PointerProbe>("Ui/Board");
    auto* piece = Get<PointerProbe>("Ui/Board/Piece");
    // The piece covers x and y 400 to 600 and lies on the board, so both could take this tap; the
    // piece keeps presses for itself.
    Tap({500, 500});
    EXPECT_EQ(piece->events, (std::vector<std::string>{"down", "click"}));
    EXPECT_TRUE(board->events.empty());

    piece->events.clear();
    Down({500, 500});
    Move({530, 500});
    Move({560, 510});
    Up({560, 510});
    // The piece passes drags up to the board; the board's drag ends the piece's press, so no click.
    EXPECT_EQ(piece->events, (std::vector<std::string>{"down"}));
    EXPECT_EQ(board->events, (std::vector<std::string>{"begin", "drag", "end"}));
    // The delta is that of the last move alone, (560, 510) less (530, 500), and not the 60 since
    // the finger went down. It is in canvas units, not pixels.
    EXPECT_NEAR(board->lastDelta.x, 30, 0.01f);
    EXPECT_NEAR(board->lastDelta.y, 10, 0.01f);

    board->throwOnDrag = true;
    // Taken before the drag, so that only the fault provoked here is counted.
    int faults = Log::FaultCount();
    Down({500, 500});
    Move({560, 500});
    Move({600, 500});
    Up({600, 500});
    EXPECT_EQ(Log::FaultCount(), faults + 1) << "a fault in a handler is logged and the frame goes on";
    // The handler that threw is not cut off: it still hears that the drag has ended.
    EXPECT_EQ(board->events.back(), "end");
    // The fault was provoked on purpose, so it is cleared from the log's count again.
    Log::ResetFaults();
}

}  // namespace

namespace {

class CanvasLifetime : public CanvasFixture {};

TEST_F(CanvasLifetime, TheDriverCanAskAfterCoversAreDestroyed) {
    Open(kMenu);
    Find("Ui/Cover")->Destroy();
    // Runs just the frame that carries out the destruction. No further frame follows, so LocateTap
    // has to manage with what this one leaves behind.
    Frames(1);
    // The cover is gone at the end of that frame; asking now must not touch it.
    std::string why;
    // With the cover gone, Shop can be tapped, although nothing has touched the button itself.
    EXPECT_TRUE(Binding::LocateTap("Shop", why)) << why;
}

}  // namespace
