// The dialog on screen: its touches, and what they press.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/ModalPopup.h"
#include "platform/Scene.h"
#include "platform/TouchGestures.h"
#include "platform/scene/SceneFixture.h"
#include "platform/services/ModalPopupView.h"

namespace {
class DialogOnScreen : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/Menu.yaml", R"(objects:
  - name: Camera
    at: [0, 0, -100]
    Camera: {}
)");
        MakeApp();
        Scenes::Load("Menu");
        Frames(1);
        ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
        leave.AddAction("Exit", [this] { log.push_back("exit"); });
        leave.AddAction("Stay!", [this] { log.push_back("stayed"); });
        leave.SetDismissListener([this] { log.push_back("dismissed"); });
        leave.Show();
        Frames(1);
        layout = ModalPopupView::LayoutFor(float(Screen::width) / Screen::height, 2);
    }
    /// A tap at a point in view units (the screen's height is 1).
    void TapAt(Vec2 view) {
        const Vec2 px = view * float(Screen::height);
        Input::Queue({InputEvent::Kind::FingerDown, 0, px});
        Frames(1);
        worldTouches += Input::TouchCount();
        Input::Queue({InputEvent::Kind::FingerUp, 0, px});
        Frames(1);
        worldTouches += Input::TouchCount();
    }
    std::vector<std::string> log;
    ModalPopupView::Layout layout;
    int worldTouches = 0;
};
}  // namespace

TEST_F(DialogOnScreen, ButtonsPressTheirActionsAndTheWorldHearsNothing) {
    ASSERT_TRUE(Scenes::Find("Menu")->Find("Camera/Dialog")) << "drawn before the camera";
    const int taps = TouchGestures::taps;
    TapAt(layout.panel.Center());  // on the panel, between things: nothing
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ModalPopup::Current());
    TapAt(layout.buttons[1].Center());
    EXPECT_EQ(log, std::vector<std::string>{"stayed"});
    EXPECT_FALSE(ModalPopup::Current());
    EXPECT_EQ(worldTouches, 0);
    EXPECT_EQ(TouchGestures::taps, taps) << "no gesture behind the dialog";
    Frames(1);
    EXPECT_FALSE(Scenes::Find("Menu")->Find("Camera/Dialog")) << "and the drawing goes with it";
}

TEST_F(DialogOnScreen, ATouchOutsideThePanelDismisses) {
    TapAt({layout.panel.x / 2, 0.5f});
    EXPECT_EQ(log, std::vector<std::string>{"dismissed"});
    TapAt({layout.panel.x / 2, 0.5f});
    EXPECT_EQ(worldTouches, 2) << "once closed, touches reach the world again (down and up)";
}

TEST(DialogLayout, ButtonsStayBigEnoughAndInsideThePanelFromFourThirdsToTwentyOneNinths) {
    for (float aspect : {4 / 3.0f, 16 / 9.0f, 21 / 9.0f})
        for (int n : {1, 2, 3}) {
            const auto l = ModalPopupView::LayoutFor(aspect, n);
            EXPECT_LE(l.panel.Max().x, aspect);
            EXPECT_GE(l.panel.x, 0);
            for (const Rect& b : l.buttons) {
                EXPECT_GE(b.height, 120 / 1080.0f) << "a touch target at least 120 canvas units";
                EXPECT_GE(b.width, 120 / 1080.0f);
                EXPECT_GE(b.x, l.panel.x);
                EXPECT_LE(b.Max().x, l.panel.Max().x);
                EXPECT_LT(b.Max().y, l.message.y + 1e-4f) << "under the message";
            }
        }
}

TEST_F(DialogOnScreen, TheLeaderboardShowsAsADialogOfItsBestScores) {
    ModalPopup::Clear();
    GameServices::ReportScore(42, "LeaderTest");
    GameServices::ShowLeaderboardUI("LeaderTest");
    ASSERT_TRUE(ModalPopup::Current());
    EXPECT_EQ(ModalPopup::Current()->Title(), "LeaderTest");
    EXPECT_NE(ModalPopup::Current()->Message().find("42"), std::string::npos);
    Frames(1);
    TapAt(ModalPopupView::LayoutFor(float(Screen::width) / Screen::height, 1).buttons[0].Center());
    EXPECT_TRUE(GameServices::shownBoard.empty());
    EXPECT_FALSE(ModalPopup::Current());
}
