#pragma once
// A small companion bar of the quest banner, in the banner's two colours: a light look for started,
// completed, cancelled and reward notices and a dark one for progress.
#include <string>

#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
struct Sprite;

class UI_QuestInformationBar : public SceneComponent {
public:
    static void Describe(Type<UI_QuestInformationBar>& type);

    /// Dark: dark back with yellow text; light: the pairs swapped.
    void SetColors(bool dark);
    // The icon and colour arguments are kept for the scene's bindings; the bar shows its own.
    void ShowStarted(Sprite* icon, Color color);
    void ShowComplete(Sprite* icon, Color color);
    void ShowCancelled(Sprite* icon, Color color);
    void ShowProgress(Sprite* icon, Color color);
    void ShowReward(Sprite* icon, Color color);
    void SetText(const std::string& text);
    void SetCount(const std::string& text);
    void SetReward(const std::string& text);

    Ref<CanvasImage> BackPanel;
    Ref<CanvasImage> Icon;
    Color yellow = Colors::Hex("#ffd84acc");
    Color darkBlue = Colors::Hex("#2a2244cc");
    Color yellow_fullAlpha = Colors::Hex("#ffd84a");
    Color darkBlue_fullAlpha = Colors::Hex("#2a2244");
    Ref<CanvasText> textField;
    Ref<CanvasImage> RewardBack;
    Ref<CanvasText> rewardText;
    Ref<CanvasImage> ProgressBack;
    Ref<CanvasText> progressText;
    Color baseColor = Colors::White;

private:
    void ShowBacks(bool progress);
};
