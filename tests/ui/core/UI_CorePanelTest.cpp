// Screen panels: sliding and fading in and out, and calls that arrive while an earlier move runs.
#include "platform/Canvas.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UI_CorePanel.h"

namespace {

class CorePanel : public PanelFixture {
protected:
    // Loads a new canvas for each call and returns the panel found in it. The notes are static and
    // are not cleared here, so a test that opens twice and compares notes has to clear them
    // itself. With startActive the panel opens during the load, before the caller holds a pointer
    // to it.
    UI_CorePanel* Open(const std::string& transition, bool startActive = false) {
        OpenCanvas(
            "    UIAnimation: {}\n",
            "      - name: P\n"
            "        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}\n"
            "        UI_CorePanel:\n"
            "          _transition: " +
                transition +
                "\n"
                "          startActive: " +
                (startActive ? "true" : "false") +
                "\n"
                "          eventOnOpen: [{target: /UI/P, call: Recorder.Note, args: [open]}]\n"
                "          eventOnOpenComplete: [{target: /UI/P, call: Recorder.Note, args: [complete]}]\n"
                "        Recorder: {}\n");
        return Get<UI_CorePanel>("UI/P");
    }
    static Vec2 Place(UI_CorePanel& p) { return p._recTransform->position; }
};

}  // namespace

// A slide (or fade) still running from an earlier call must not finish over a later one: a panel
// reopened while it slides out used to be closed by the old slide.
TEST_F(CorePanel, ALaterCallStopsTheRunningMove) {
    // The two hides differ in the second argument of Hide, which skips the animation. The first
    // argument, true in both, asks for the object to be switched off as well.
    enum class Step { Open, HideAnimated, HideInstant, Close };
    struct Case {
        const char* transition;
        Step first, second;
        bool open;  // as it must end
    } cases[] = {
        {"slide", Step::HideAnimated, Step::Open, true}, {"fade", Step::HideAnimated, Step::Open, true},
        {"slide", Step::Open, Step::Close, false},       {"slide", Step::Open, Step::HideInstant, false},
        {"fade", Step::Open, Step::Close, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transition) + " " + std::to_string(int(c.first)) + "," +
                     std::to_string(int(c.second)));
        UI_CorePanel* p = Open(c.transition);
        ASSERT_NE(p, nullptr);
        // A hide needs an open panel to start from, so these cases open it before the pair of
        // calls under test. The cases that begin with Open start from the closed panel.
        if (c.first == Step::HideAnimated) {
            p->Open(true);
            RunFor(0.1);
        }
        auto run = [&](Step s) {
            switch (s) {
                case Step::Open:
                    p->Open(false);
                    break;
                case Step::HideAnimated:
                    p->Hide(true, false);
                    break;
                case Step::HideInstant:
                    p->Hide(true, true);
                    break;
                case Step::Close:
                    p->Close();
                    break;
            }
        };
        run(c.first);
        // 0.2 s is ten frames, well inside the half second a slide takes, so the second call
        // arrives while the first move is still under way.
        RunFor(0.2);
        run(c.second);
        // Long enough for a leftover of the first move to run out too. Checking sooner could miss
        // an old slide that closes or shifts the panel after the second call.
        RunFor(1.5);
        EXPECT_EQ(p->isActive, c.open);
        EXPECT_EQ(p->Object().ActiveSelf(), c.open);
        if (c.open) {
            EXPECT_EQ(Place(*p), Vec2(0));
            EXPECT_FLOAT_EQ(p->_canvasGroup->alpha, 1);
        } else {
            // However it was closed, the panel must be back at its start place, or the next slide
            // in would begin from wherever the last one was cut off.
            EXPECT_EQ(Place(*p), Vec2(p->_startPos));
        }
    }
}

TEST_F(CorePanel, ASlideTakesHalfASecondOfRealTimeWhilePaused) {
    UI_CorePanel* p = Open("slide");
    // At this scale the 0.6 s run below moves the game clock by only 0.006 s, so a slide that used
    // scaled time would hardly have left its start.
    Time::timeScale = 0.01f;
    p->Open(false);
    EXPECT_LT(Place(*p).x, -1000) << "starts far to the left, beyond the canvas";
    RunFor(0.3);
    EXPECT_NE(Place(*p), Vec2(0));
    RunFor(0.3);
    EXPECT_EQ(Place(*p), Vec2(0));
    // The scale is static and belongs to no scene, so it is put back by hand.
    Time::timeScale = 1;
}

TEST_F(CorePanel, OpeningAtCreationCompletesAtOnceAndAnimatedOpeningCompletesAtTheEnd) {
    // No call to Open is made here: startActive alone opens the panel. That opening has no
    // animation, so it completes inside the call and its complete event comes before the open
    // event, the reverse of the animated order further down.
    Open("slide", true);
    EXPECT_EQ(Recorder::notes, (std::vector<std::string>{"complete", "open"}));

    Recorder::notes.clear();
    UI_CorePanel* p = Get<UI_CorePanel>("UI/P");
    // The panel is open from its creation, so it is closed at once to let the next Open animate
    // from the closed state.
    p->Hide(true, true);
    p->Open(false);
    EXPECT_EQ(Recorder::notes, (std::vector<std::string>{"open"}));
    RunFor(0.6);
    EXPECT_EQ(Recorder::notes, (std::vector<std::string>{"open", "complete"}));
}

TEST_F(CorePanel, HidingWithoutClosingLeavesThePanelActiveOffScreen) {
    UI_CorePanel* p = Open("fade");
    p->Open(true);
    // With the first argument false the object stays active, so isActive alone says that the panel
    // is hidden. It must also stop blocking touches, since an active panel could otherwise still
    // catch them.
    p->Hide(false, true);
    EXPECT_FALSE(p->isActive);
    EXPECT_TRUE(p->Object().ActiveSelf());
    EXPECT_EQ(Place(*p), Vec2(p->_startPos));
    EXPECT_FALSE(p->_canvasGroup->blocksTouches);
}

TEST_F(CorePanel, APanelAuthoredOffOpensOnItsFirstOpen) {
    OpenCanvas("    UIAnimation: {}\n",
               "      - name: P\n"
               "        active: false\n"
               "        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}\n"
               "        UI_CorePanel: {}\n");
    UI_CorePanel* p = Get<UI_CorePanel>("UI/P");
    // The object is inactive in the scene, so Open has to switch it on before its animation can
    // run. No transition is given, which makes this the default one.
    p->Open(false);
    RunFor(0.5);
    EXPECT_TRUE(p->isActive);
    EXPECT_TRUE(p->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(p->_canvasGroup->alpha, 1);
}
