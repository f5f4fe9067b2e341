// The modal panel's seven forms: which buttons each shows, binds and leaves alone, and that every
// bound button closes the panel after its action.
#include <map>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "ui/core/PanelFixture.h"
#include "ui/finish/ModalPanel.h"

namespace {

// Opens the modal panel in each of its forms and compares the visible buttons and the actions run
// with what that form promises. The names here drive the whole fixture: they create the button
// objects in the scene, and their order is the order in which Shown lists them. Actions made by
// Note write to a shared log, so a test can tell which binding a press reached. A press closes the
// panel, so a test has to call Choice again before it presses the next button.
const char* Names[] = {"Yes", "No", "Cancel", "OptionA", "OptionC", "Energy"};

class Modal : public PanelFixture {
protected:
    // The button lines are generated and appended after Icon, so their indentation has to match
    // Icon's for them to become children of Panel.
    void SetUp() override {
        PanelFixture::SetUp();
        std::string buttons;
        for (const char* n : Names)
            buttons += std::string("              - {name: ") + n +
                       ", LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}\n";
        OpenCanvas("", R"(      - name: Modal
        ModalPanel: {question: Panel/Question, iconImage: Panel/Icon, yesButton: Panel/Yes, noButton: Panel/No,
                     cancelButton: Panel/Cancel, optionA: Panel/OptionA, optionC: Panel/OptionC,
                     energySource: Panel/Energy, modalPanelObject: Panel}
        children:
          - name: Panel
            children:
              - {name: Question, CanvasText: {}}
              - {name: Icon, CanvasImage: {}}
)" + buttons);
        panel = ModalPanel::Instance();
        ASSERT_TRUE(panel);
        ASSERT_FALSE(Find("UI/Modal/Panel")->ActiveSelf()) << "closed at creation";
    }
    // Looks at each button's own switch, not at its parent's, so the result does not depend on
    // whether the panel is open.
    std::string Shown() const {
        std::string out;
        for (const char* n : Names)
            if (Find(std::string("UI/Modal/Panel/") + n)->ActiveSelf())
                out += std::string(out.empty() ? "" : " ") + n;
        return out;
    }
    void Press(const std::string& name) { Get<Button>("UI/Modal/Panel/" + name)->Click(); }
    // Returns an action that logs its own copy of the text when pressed; binding it logs nothing.
    ModalPanel::Action Note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }

    ModalPanel* panel = nullptr;
    // Stays null. Its type alone picks the forms of Choice that take an icon.
    Sprite* icon = nullptr;
    std::vector<std::string> ran;
};

TEST_F(Modal, EachFormShowsItsButtons) {
    // Start from every button shown, so that "left alone" can be seen.
    auto allOn = [&] {
        for (const char* n : Names) Find(std::string("UI/Modal/Panel/") + n)->SetActive(true);
    };
    struct Case {
        const char* form;
        std::function<void()> open;
        const char* shown;
    };
    // The number and types of the arguments pick the form: three actions ask yes, no, cancel,
    // while four without an icon are the building choice. An expected list mixes buttons the form
    // shows with those it never touches. "icon, cancel" hides Yes and No but leaves the options
    // and Energy on, while plain "cancel" hides all but its own.
    const Case cases[] = {
        {"cancel", [&] { panel->Choice("q", Note("c")); }, "Cancel"},
        {"cancel, remove", [&] { panel->Choice("q", Note("c"), Note("r")); }, "No Cancel"},
        {"icon, cancel", [&] { panel->Choice("q", icon, Note("c")); }, "Cancel OptionA OptionC Energy"},
        {"yes, no, cancel", [&] { panel->Choice("q", Note("y"), Note("n"), Note("c")); },
         "Yes No Cancel OptionA OptionC Energy"},
        {"icon, yes, no", [&] { panel->Choice("q", icon, Note("y"), Note("n")); },
         "Yes No OptionA OptionC Energy"},
        {"icon, yes, no, cancel", [&] { panel->Choice("q", icon, Note("y"), Note("n"), Note("c")); },
         "Yes No Cancel OptionA OptionC Energy"},
        {"build", [&] { panel->Choice("q", Note("a"), Note("c"), Note("e"), Note("x")); },
         "Cancel OptionA OptionC Energy"},
    };
    for (const Case& c : cases) {
        // Needed before each case, because the buttons hidden by the previous form would otherwise
        // stay hidden.
        allOn();
        c.open();
        EXPECT_EQ(Shown(), c.shown) << c.form;
        EXPECT_TRUE(Find("UI/Modal/Panel")->ActiveSelf()) << c.form;
    }
}

TEST_F(Modal, ASecondChoiceReplacesWhatItBindsAndKeepsTheRest) {
    // Binds OptionA, OptionC, Energy and Cancel, and hides Yes and No. The second form then shows
    // those two and hides Cancel.
    panel->Choice("Build?", Note("a1"), Note("c1"), Note("e1"), Note("x1"));
    panel->Choice("Sure?", icon, Note("yes2"), Note("no2"));
    EXPECT_EQ(Get<CanvasText>("UI/Modal/Panel/Question")->text, "Sure?");
    EXPECT_EQ(Shown(), "Yes No OptionA OptionC Energy") << "the building options are left as they were";
    Press("OptionA");  // untouched by the second form: keeps its first action
    EXPECT_EQ(ran, (std::vector<std::string>{"a1"}));
    // The press above closed the panel, so the question is asked again. Yes is now bound a second
    // time, yet yes2 is logged once: a new binding replaces the old one.
    panel->Choice("Sure?", icon, Note("yes2"), Note("no2"));
    Press("Yes");
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "yes2"}));
    // Counts calls of Choice, not distinct questions: one building choice and two of the other.
    EXPECT_EQ(Get<ModalPanel>("UI/Modal")->choicesShown, 3);
}

TEST_F(Modal, EveryButtonClosesThePanelAfterItsAction) {
    panel->Choice(
        "Again?", Note("y"), [&] { panel->Choice("Once more?", Note("c2")); }, Note("c"));
    Press("Yes");
    EXPECT_FALSE(Find("UI/Modal/Panel")->ActiveSelf());
    panel->Choice(
        "Again?", Note("y"), [&] { panel->Choice("Once more?", Note("c2")); }, Note("c"));
    // This action opens the panel itself. The close comes after the action, so the nested question
    // is shut at once.
    Press("No");
    EXPECT_FALSE(Find("UI/Modal/Panel")->ActiveSelf())
        << "an action that opens the panel sees it closed after";
    // c and c2 were bound but never pressed, so neither is in the log.
    EXPECT_EQ(ran, (std::vector<std::string>{"y"}));
}

}  // namespace
