/*
 * Dresses the bar for a kind of notice: the Show methods choose which small back is visible and
 * one of two colour sets, and the three text setters fill the labels. Showing and filling do not
 * depend on each other, so a caller does both, in either order.
 */
#include "ui/level/UI_QuestInformationBar.h"

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"

void UI_QuestInformationBar::Describe(Type<UI_QuestInformationBar>& type) {
    type.FIELD(BackPanel)
        .FIELD(Icon)
        .FIELD(yellow)
        .FIELD(darkBlue)
        .FIELD(yellow_fullAlpha)
        .FIELD(darkBlue_fullAlpha);
    type.FIELD(textField)
        .FIELD(RewardBack)
        .FIELD(rewardText)
        .FIELD(ProgressBack)
        .FIELD(progressText)
        .FIELD(baseColor);
    type.ACTION(SetColors).ACTION(SetText).ACTION(SetCount).ACTION(SetReward);
    type.ACTION(ShowStarted)
        .ACTION(ShowComplete)
        .ACTION(ShowCancelled)
        .ACTION(ShowProgress)
        .ACTION(ShowReward);
}

// The small backs take the opposite scheme to the main panel, so they stand out against it. In the
// light look the panel is yellow with dark blue text, while the reward and progress backs are dark
// blue with yellow text.
void UI_QuestInformationBar::SetColors(bool dark) {
    Color back = dark ? darkBlue : yellow;
    Color text = dark ? yellow_fullAlpha : darkBlue_fullAlpha;
    Color smallBack = dark ? yellow : darkBlue;
    Color smallText = dark ? darkBlue_fullAlpha : yellow_fullAlpha;
    if (BackPanel) BackPanel->color = back;
    if (textField) textField->color = text;
    if (RewardBack) RewardBack->color = smallBack;
    if (ProgressBack) ProgressBack->color = smallBack;
    if (rewardText) rewardText->color = smallText;
    if (progressText) progressText->color = smallText;
}

// The two small backs exclude each other: true shows the progress back and hides the reward one,
// false does the reverse.
void UI_QuestInformationBar::ShowBacks(bool progress) {
    if (ProgressBack) ProgressBack->Object().SetActive(progress);
    if (RewardBack) RewardBack->Object().SetActive(!progress);
}

void UI_QuestInformationBar::ShowStarted(Sprite*, Color) {
    ShowBacks(true);
    SetColors(false);
}
void UI_QuestInformationBar::ShowComplete(Sprite*, Color) {
    ShowBacks(true);
    SetColors(false);
}
void UI_QuestInformationBar::ShowCancelled(Sprite*, Color) {
    ShowBacks(true);
    SetColors(false);
}
void UI_QuestInformationBar::ShowProgress(Sprite*, Color) {
    ShowBacks(true);
    SetColors(true);
}
// The one notice that swaps in the reward back; it keeps the light colours.
void UI_QuestInformationBar::ShowReward(Sprite*, Color) {
    ShowBacks(false);
    SetColors(false);
}

void UI_QuestInformationBar::SetText(const std::string& text) {
    if (textField) textField->SetText(text);
}
void UI_QuestInformationBar::SetCount(const std::string& text) {
    if (progressText) progressText->SetText(text);
}
void UI_QuestInformationBar::SetReward(const std::string& text) {
    if (rewardText) rewardText->SetText(text);
}
