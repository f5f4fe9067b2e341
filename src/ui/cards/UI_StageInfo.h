#pragma once
// The stage card: names a level and its quest and stamps the star score onto it. Before a level it
// shows the story text and the stored score at once, with a play button; after a finished run it
// stamps the score star by star, each stamp paying flowers, counts the earned flowers up and offers
// to pay them once more; after a failed run it shows the fail stamp and, in a pickup run, the ways to
// continue. The opening operations are bound in scenes.
#include <array>
#include <string>

#include "core/save/LevelData_Save.h"
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class LevelData;
class ParticleSystem;
class PipQuest;
class UI_LeaderboardPanel;
class UI_StoryPanel;
struct Sprite;

class UI_StageInfo : public SceneComponent {
public:
    static void Describe(Type<UI_StageInfo>& type);

    /// The card before a level: its name, the quest, the story text of the quest's kind and the stored
    /// score, shown at once.
    void OpenLevelInfoPanel(LevelData* _levelDataSource, PipQuest* _q, bool _playButton, bool _homeButton,
                            bool _quickScore);
    /// Fills and opens the card; the stamps always show in their quick form.
    void OpenPanelInformation(std::string _stageName, std::string _q, Sprite* _img, int _stamps,
                              bool _playButton, bool _homeButton, bool _quickScore);
    /// After a finished run with `_Score` stars.
    void OpenFinishedPanel(int _Score);
    /// After a failed run.
    void OpenFailedPanel();
    /// After a run: the full stamp sequence with a home button and no play button.
    void OpenPanelSequence(std::string _stageName, PipQuest* _q, int _stamps);

    ResumableRoutine OpenSequence(int _stamps, bool _playButton, bool _homeButton, float _delay,
                                  bool _quickScore);
    /// `_amount` is a star count, or -1 for the fail stamp.
    ResumableRoutine OpenScoreStamps(int _amount, bool _quickScore);
    ResumableRoutine OpenButtons(bool _playButton, bool _homeButton, bool _continueButtons);

    /// Pays the flowers of the last stamping and the run's flowers once more; once per stamping.
    void DoubleFlowers();
    void PlayPressed();
    void HomePressed();
    void RestartEndScreen();
    void ClosePanelPressed();
    void ClosePanel();
    void DisableAllElements();
    void KillAllTweens();

    /// Whether the doubler has paid for the current stamping.
    bool Doubled() const { return _doubled; }

    Ref<CanvasImage> BG_Fill;
    Ref<CanvasImage> MainPanel;
    Ref<UI_LeaderboardPanel> ui_leaderboardPanel;
    Ref<UI_StoryPanel> ui_storyPanel;
    Ref<CanvasImage> RetryButton;
    Ref<CanvasImage> PlayButton;
    Ref<CanvasImage> HomeButton;
    Ref<CanvasText> PlayButton_text;  // found among the play button's children
    Ref<Button> ContinueBuy;
    Ref<Button> ContinueAd;
    Ref<CanvasText> ContinueCosts;
    Ref<Button> Doubler;
    Ref<CanvasText> StageName;
    Ref<CanvasText> QuestTypeName;
    Ref<CanvasImage> QuestIcon;
    Ref<CanvasText> FlowersHeader;  // none: the flower tally is not shown
    Ref<CanvasText> FlowersEarned;
    Ref<CanvasImage> FlowersIcon;
    Ref<CanvasImage> RatingStamps;
    Ref<CanvasImage> Stamp1, Stamp2, Stamp3, Stamp4, Stamp5;
    Ref<ParticleSystem> _Stamp1FX, _Stamp2FX, _Stamp3FX, _Stamp4FX, _Stamp5FX;
    Ref<CanvasText> _stamp1Txt, _stamp2Txt, _stamp3Txt, _stamp4Txt, _stamp5Txt;  // found among the stamps
    Ref<CanvasImage> StampFail;
    Color ColorHidden = Colors::White;
    Color ColorStampActive = Colors::White;  // the quest colour, set per quest type
    Color MainTextColor = Colors::White;
    Ref<CanvasGroup> _canvasGroup;  // of MainPanel
    LevelData_Save _levelDataSave;
    LevelData* _levelData = nullptr;
    PipQuest* _quest = nullptr;
    int _addedCurrency = 0;  // flowers paid by the stamps of the current opening
    float _speedMultiplyer = 0.5f;

private:
    void OnCreate() override;
    std::array<Ref<CanvasImage>*, 5> Stamps();
    std::array<Ref<ParticleSystem>*, 5> StampFX();
    std::array<Ref<CanvasText>*, 5> StampTexts();
    /// Pays stamp `k` (1 to 5) when a run controller exists.
    void PayStamp(int k);
    void ShowFlowerTally(int amount);
    void PopButton(CanvasImage* button, float duration, float delay);
    static int RunPickups();

    RoutineHandle _openSequence;
    bool _doubled = false;
};
