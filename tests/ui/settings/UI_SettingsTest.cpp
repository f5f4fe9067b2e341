// The reverse-controls switch and the "new" badge, which both live in the save.
#include "core/game/Globals.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "ui/core/PanelFixture.h"
#include "ui/settings/UI_ButtonNewLabel.h"
#include "ui/settings/UI_Settings.h"

namespace {

class SettingsScreen : public PanelFixture {
protected:
    // Called by the tests and not from SetUp, so a test can fill the save first, or open the
    // screen a second time to act as a new start. The switch is authored as on.
    void Open() {
        OpenCanvas("    UI_Settings: {ReverseInputToggle: Reverse}\n",
                   "      - name: Reverse\n"
                   "        LayoutRect: {size: [130, 130]}\n"
                   "        Toggle: {isOn: true}\n"
                   "      - name: Shop\n"
                   "        LayoutRect: {size: [300, 150]}\n"
                   "        Button: {}\n"
                   "        children:\n"
                   "          - name: New\n"
                   "            CanvasGroup: {}\n"
                   "            UI_ButtonNewLabel: {localID: shop}\n"
                   "      - name: Globals\n"
                   "        Globals: {}\n");
    }
    static std::string Key(const char* name) { return SaveLoad::Key(name); }
};

}  // namespace

TEST_F(SettingsScreen, OpeningShowsTheStoredSwitchWithoutStoringIt) {
    // The opposite of the authored switch, so the check shows which of the two won.
    SaveStore::Save(Key("Settings_Reversedcontrols"), false);
    Open();
    EXPECT_FALSE(Get<Toggle>("UI/Reverse")->isOn);
    // Showing the stored value changes the switch, and that change must not write the authored
    // "on" over the save.
    EXPECT_FALSE(SaveStore::Load<bool>(Key("Settings_Reversedcontrols")));

    Get<Toggle>("UI/Reverse")->SetIsOn(true);
    EXPECT_TRUE(SaveStore::Load<bool>(Key("Settings_Reversedcontrols")));
    EXPECT_TRUE(Globals::GameGlobals->Reverse_Controls) << "the pip's input reads it there";
}

TEST_F(SettingsScreen, APressedBadgeStaysHiddenUntilReset) {
    Open();
    // Belongs to this opening of the screen only; it is looked up again after the next Open.
    CanvasGroup* badge = Get<CanvasGroup>("UI/Shop/New");
    RunFor(0.5);
    EXPECT_LT(badge->alpha, 1) << "blinks";
    // The badge is a child of the button and hides within the click itself, with no frame run in
    // between.
    Get<Button>("UI/Shop")->Click();
    EXPECT_EQ(badge->alpha, 0);

    Open();  // as at the next start
    badge = Get<CanvasGroup>("UI/Shop/New");
    // An unpressed badge would be blinking by now, as the first half second showed. Only the save
    // links the two openings, so the press must have been read from there.
    RunFor(0.5);
    EXPECT_EQ(badge->alpha, 0);

    Get<UI_ButtonNewLabel>("UI/Shop/New")->ResetLabel();
    // Resetting removes the entry, whose key ends in the badge's localID, instead of storing a
    // "not pressed" value; the blinking then starts again without reopening the screen.
    EXPECT_FALSE(SaveStore::Exists(Key("buttonLabel_shop")));
    RunFor(0.5);
    EXPECT_GT(badge->alpha, 0);
}
