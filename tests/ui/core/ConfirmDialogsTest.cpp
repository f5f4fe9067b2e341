// The two confirm dialogs: what their buttons run, in which order, and what they leave as it was.
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Confirm.h"

namespace {

// The indentation is part of the result: the button becomes a child of an object two levels below
// the canvas list. Both dialogs keep their buttons at that depth, so one text serves both. The
// name is also the label's first text.
std::string ButtonYaml(const std::string& name) {
    return "              - name: " + name + "\n" +
           "                LayoutRect: {size: [300, 150]}\n"
           "                CanvasImage: {}\n"
           "                Button: {}\n"
           "                children:\n"
           "                  - name: Label\n"
           "                    CanvasText: {text: " +
           name + "}\n";
}

// Puts both dialogs on one canvas, each with a Yes and a No button. Actions given to the dialogs
// write to `ran`, so a test can see which of them ran and in which order. Buttons are pressed
// through Click(), whatever their size on the screen.
class Dialogs : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        OpenCanvas(
            "    UIAnimation: {}\n",
            "      - name: Confirm\n"
            "        UI_Confirm: {MainPanel: Body, BG: Dim, ConfirmBtn: Body/Yes, ConfirmText: "
            "Body/Yes/Label,"
            " CancelBtn: Body/No, CancelText: Body/No/Label, MessageText: Body/Message}\n"
            "        children:\n"
            "          - name: Dim\n"
            "            CanvasImage: {}\n"
            "          - name: Body\n"
            "            LayoutRect: {position: [0, -2000]}\n"
            "            children:\n"
            "              - name: Message\n"
            "                CanvasText: {}\n" +
                ButtonYaml("Yes") + ButtonYaml("No") +
                "      - name: Modal\n"
                "        ModalConfirmPanel: {confirmButton: Panel/Yes, confirmButtonTitle: Panel/Yes/Label,"
                " declineButton: Panel/No, declineButtonTitle: Panel/No/Label, questionObj: Panel/Question,"
                " PanelBG: Panel}\n"
                "        children:\n"
                "          - name: Panel\n"
                "            LayoutRect: {}\n"
                "            children:\n"
                "              - name: Question\n"
                "                CanvasText: {}\n" +
                ButtonYaml("Yes") + ButtonYaml("No"));
        confirm = Get<UI_Confirm>("UI/Confirm");
        modal = ModalConfirmPanel::Instance();
        // A failure here is fatal in SetUp, so GoogleTest skips the test body and no test goes on
        // with a null dialog.
        ASSERT_TRUE(confirm && modal);
    }
    Button* ButtonAt(const std::string& path) const { return Get<Button>(path); }
    std::string Label(const std::string& path) const { return Get<CanvasText>(path + "/Label")->text; }

    UI_Confirm* confirm = nullptr;
    ModalConfirmPanel* modal = nullptr;
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(Dialogs, CancelRunsTheCallersActionThenCloses) {
    // The cancel action notes whether the dialog is still open when it runs. The entry "cancel
    // open" therefore proves that the action comes before the closing.
    confirm->Confirm(
        "Sure?", EventButton{"Reset", {}, [&] { ran.push_back("confirm"); }},
        EventButton{std::nullopt, {}, [&] { ran.push_back(confirm->isOpen ? "cancel open" : "cancel"); }},
        "Reset");
    RunFor(0.8);
    EXPECT_EQ(Label("UI/Confirm/Body/Yes"), "Reset");
    EXPECT_EQ(Label("UI/Confirm/Body/No"), "No") << "no title keeps the button's own";
    // The body starts at -2000, below the screen's middle, and has to reach 0 when the opening is
    // over.
    EXPECT_EQ(Find("UI/Confirm/Body")->GetComponent<LayoutRect>()->position.y, 0);

    ButtonAt("UI/Confirm/Body/Yes")->Click();
    EXPECT_TRUE(confirm->isOpen) << "callers close the dialog in their own confirm action";
    ButtonAt("UI/Confirm/Body/No")->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel open"}));
    EXPECT_FALSE(confirm->isOpen);
    // isOpen turns false at once, but the background is switched off only when its fade is over.
    RunFor(0.6);
    EXPECT_FALSE(Find("UI/Confirm/Dim")->ActiveSelf());
}

TEST_F(Dialogs, WithoutAConfirmRecordOnlyCancelPopsIn) {
    // The first opening has a confirm action, so that the second one has something old to forget.
    confirm->Confirm("First", EventButton{{}, {}, [&] { ran.push_back("old"); }}, std::nullopt, "");
    RunFor(0.8);
    confirm->ClosePanel();
    RunFor(0.8);
    SceneObject* yes = Find("UI/Confirm/Body/Yes");
    // The closing leaves the button at scale 0. This is the state that the second opening must not
    // change, so it is made certain first.
    ASSERT_EQ(yes->LocalScale().x, 0);

    confirm->Confirm("Second", std::nullopt, std::nullopt, "");
    RunFor(0.8);
    EXPECT_EQ(yes->LocalScale().x, 0);
    EXPECT_EQ(Find("UI/Confirm/Body/No")->LocalScale().x, 1);
    // Click() works on the button even at scale 0, so hiding it is not enough: the old action must
    // have been removed.
    ButtonAt("UI/Confirm/Body/Yes")->Click();
    EXPECT_TRUE(ran.empty()) << "the old confirm action is gone";
}

TEST_F(Dialogs, OpeningAgainDuringTheClosingFadeKeepsTheBackground) {
    confirm->Confirm("One", std::nullopt, std::nullopt, "");
    RunFor(0.8);
    confirm->ClosePanel();
    // Stops well inside the closing fade, so the second opening meets it while it still runs.
    RunFor(0.1);
    confirm->Confirm("Two", std::nullopt, std::nullopt, "");
    // A second is longer than the 0.6 s in which the first test sees the fade finish. A fade left
    // running would have switched the background off by now.
    RunFor(1);
    EXPECT_TRUE(Find("UI/Confirm/Dim")->ActiveSelf());
    EXPECT_NEAR(Get<CanvasImage>("UI/Confirm/Dim")->color.a, 0.6f, 1e-4);
}

// Here both buttons close the panel themselves, unlike the confirm button of the other dialog,
// which leaves that to its caller.
TEST_F(Dialogs, EveryModalButtonClosesThePanelAfterItsAction) {
    for (const char* which : {"Yes", "No"}) {
        SCOPED_TRACE(which);
        ran.clear();
        modal->NewChoice(EventButtonDetails{"Go", {}, {}, [&] { ran.push_back("yes"); }},
                         EventButtonDetails{"Stay", {}, {}, [&] { ran.push_back("no"); }}, "Leave?");
        RunFor(0.6);
        // The panel is opened and closed by moving it: 0 is its open place and -2000 its closed
        // one.
        EXPECT_EQ(UIAnimation::LocalPlace(*Find("UI/Modal/Panel")).y, 0);
        ButtonAt(std::string("UI/Modal/Panel/") + which)->Click();
        RunFor(0.6);
        // One entry, so the pressed button's action ran once and the other's did not run with it.
        EXPECT_EQ(ran.size(), 1u);
        EXPECT_EQ(UIAnimation::LocalPlace(*Find("UI/Modal/Panel")).y, -2000);
    }
}

TEST_F(Dialogs, ModalFormsShowWhatTheyAreGiven) {
    EventButtonDetails yes{"Go", {}, {}, {}};
    // With no title the button keeps the text it had. The first two cases set "Go" and the last
    // three pass no title, so their order matters to the label check below.
    EventButtonDetails untitled{std::nullopt, {}, {}, {}};
    struct Case {
        std::function<void()> call;
        bool decline, question;
    } cases[] = {
        {[&] { modal->NewChoice(yes, untitled, "Q"); }, true, true},
        {[&] { modal->NewChoice(yes, untitled); }, true, false},
        {[&] { modal->NewChoice(untitled); }, false, false},
        {[&] { modal->NewChoice(untitled, "Q"); }, false, true},
        {[&] { modal->NewChoice(untitled, true, "Q"); }, true, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        c.call();
        // No frame has run since the call, so the parts must be switched on or off at once. In the
        // last case the decline button shows on the flag alone, without a record of its own.
        EXPECT_EQ(Find("UI/Modal/Panel/No")->ActiveSelf(), c.decline);
        EXPECT_EQ(Find("UI/Modal/Panel/Question")->ActiveSelf(), c.question);
        EXPECT_EQ(Label("UI/Modal/Panel/Yes"), "Go") << "a missing title keeps the last one";
        modal->ClosePanel();
        RunFor(0.6);
    }
}
