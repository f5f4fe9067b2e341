#pragma once
// One panel that is both the end screen of a finished level and the crash screen. Both open with a
// header and the level's name and portrait, then reveal one image per quest-item marker of the run
// (the item's sprite when it was delivered, a cross when not). The end screen then counts up the
// flowers (pickup runs) or shows the run's and the best time (time trials), shows one to three
// flowers by the saved star score and the level's gifts won, and pops in its buttons. The crash screen
// pops in its buttons, and in a pickup run a free continue. No adverts.
#include <optional>
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "core/save/LevelData_Save.h"
#include "platform/LocalizedTerm.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class LayoutRect;
class LevelData;
class UI_CorePanel;
struct Sprite;

class UI_EndScreen : public SceneComponent {
public:
    static void Describe(Type<UI_EndScreen>& type);

    /// The end of a finished level, with its saved record as the level end left it.
    void OpenEndScreen(LevelData* _levelData, LevelData_Save _levelDataSave);
    void OpenCrashScreen(LevelData* _levelData);
    void EndScreenSetup();
    void ButtonRestart();
    void ButtonGift();
    void ButtonMap();
    /// The crash screen's continue: the run goes on from the last safe place.
    void ButtonContinue();
    void OpenGiftPanel();

    /// "{seconds}s:{milliseconds}ms" to the nearest millisecond, every whole second shown (65.5 s reads
    /// 65s:500ms); below ten seconds with a leading zero (07s:250ms).
    static std::string FormatTime(float seconds);
    /// What the score row plays as its flower `index` (0 bronze, 1 silver, 2 gold) comes up for a run of
    /// `score` stars: each earned star rings as it lands and the gold one rings its own; a run without a
    /// star plays the plain level end once, on the first place; `none` elsewhere.
    static SFXenums StarSound(int index, int score);

    Ref<CanvasGroup> panelGift;
    Ref<UI_CorePanel> corePanel;
    Ref<Button> buttonRestart;
    Ref<Button> buttonGift;
    Ref<Button> buttonMap;
    Ref<Button> buttonContinue;  // crash screen, pickup runs only
    Ref<CanvasText> textHeader;
    Ref<CanvasText> textSubHeader;
    Ref<CanvasText> textPickupCounter;
    Ref<CanvasText> textGiftCounter;
    Ref<CanvasImage> imgPortrait;  // hidden for a level without a robot
    /// The star flowers and the gifts won, shown only on the end screen.
    Ref<CanvasGroup> panelScore;
    /// The crash screen's own picture and hint.
    Ref<CanvasGroup> panelCrash;
    Ref<CanvasImage> imgFlowerBronze;
    Ref<CanvasImage> imgFlowerSilver;
    Ref<CanvasImage> imgFlowerGold;
    Ref<CanvasImage> imgGift;
    Ref<LayoutRect> imgHolderPickups;
    /// One per quest-item marker, in marker order; markers beyond the list are not shown.
    std::vector<Ref<CanvasImage>> imgListPickups;
    Sprite* sprFlowerEmpty = nullptr;
    Sprite* sprFlowerBronze = nullptr;
    Sprite* sprFlowerSilver = nullptr;
    Sprite* sprFlowerGold = nullptr;
    Sprite* sprGiftbox = nullptr;
    Sprite* sprPickupNotAchieved = nullptr;
    Sprite* sprCross = nullptr;  // an item not achieved
    Ref<CanvasGroup> panelPickup;
    Ref<CanvasGroup> panelCurrency;
    Ref<CanvasGroup> panelTimetrial;
    Ref<CanvasText> timeText;
    Ref<CanvasText> bestText;
    /// The card, and the crash screen's hint under the item row: a crash with no items to show (a
    /// race, the endless run) takes the row out of the card and brings the hint up into its place.
    Ref<LayoutRect> card;
    Ref<LayoutRect> crashMessage;
    Color colorGray = Colors::Hex("#8a84a0");
    LocalizedTerm stringStageClear;
    LocalizedTerm stringStageCrashed;
    LocalizedTerm stringReward;
    LevelData* levelData = nullptr;
    LevelData_Save levelDataSave;
    float wait_Short = 0.1f;  // seconds
    float wait_Med = 0.5f;
    float wait_Long = 1;
    float wait_DoubleLong = 2;
    std::vector<std::string> _unlockedSprites;
    /// The run's quest-item markers, read from the HUD's marker row at set-up; without such a row
    /// the ones given stand.
    std::vector<Ref<CanvasImage>> markers;

private:
    ResumableRoutine EndRoutine();
    ResumableRoutine CrashRoutine();
    ResumableRoutine Reveal();
    ResumableRoutine ShowButtons(bool offerContinue);
    void ShowFlower(const Ref<CanvasImage>& flower);
    /// Result images that have a marker to show.
    size_t Shown() const;
    /// Takes the item row's height out of the card (or puts it back), moving the crash hint with it.
    void FoldItemRow(bool fold);

    RoutineHandle openEndScreenRoutine;
    RoutineHandle crashRoutine;
    std::optional<Vec2> _cardSize;  // as authored
    std::optional<Vec2> _crashMessagePosition;
};
