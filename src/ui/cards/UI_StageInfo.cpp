/*
 * Runs the stage card in two forms: before a level, with the stored score, and after a run, where
 * stars are stamped one by one and paid for. Both forms fill in the texts, reset the card with
 * DisableAllElements and start OpenSequence, which awaits OpenScoreStamps and then OpenButtons.
 * _addedCurrency holds what the stamping paid and feeds both the tally and DoubleFlowers. The
 * number of stamps doubles as a state: -1 means a failed run. ClosePanel stops the sequence, fades
 * the card and resets it for the next opening.
 */
#include "ui/cards/UI_StageInfo.h"

#include <fmt/format.h>

#include "core/audio/SFXenums.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/QuestType.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/cards/UI_LeaderboardPanel.h"
#include "ui/cards/UI_StoryPanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/core/UiSound.h"

namespace {
GameManager* Run() { return GameManager::gameManager.Get(); }

// The tuning of the run controller, else the game's.
GameplayData* Tuning() {
    // The run's tuning comes first, so a level can be played with values other than the global
    // ones. Null is possible, and the callers below provide for it.
    if (GameManager* run = Run(); run && run->gameplayData) return run->gameplayData;
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->gameplayData : nullptr;
}

void Show(SceneComponent* element, bool on) {
    if (element) element->Object().SetActive(on);
}
void SetColor(CanvasImage* image, Color color) {
    if (image) image->color = color;
}
void SetAlpha(CanvasImage* image, float alpha) {
    if (image) image->color.a = alpha;
}
void SetAlpha(CanvasText* label, float alpha) {
    if (label) label->color.a = alpha;
}
// Fades and colours are tweened on the component, scales on its object. They are separate targets,
// so both have to be ended.
void Kill(SceneComponent* element) {
    if (!element) return;
    Tweens::Kill(*element);
    Tweens::Kill(element->Object());
}
// The story text of the quest's kind, with the stored score it shows.
struct StoredScore {
    int stars = 0;
    std::string story;
};
StoredScore ScoreFor(const LevelData_Save& save, const LevelData& level, QuestType type) {
    switch (type) {
        case QuestType::Puzzle:
            return {save.Q_Puzzle_Score, level.Text_PuzzleQuest};
        case QuestType::TimeTrial:
            return {save.Q_Time_Score, level.Text_TimeTrialQuest};
        case QuestType::Pickup:
            return {save.Q_Pickup_Score, level.Text_PickupQuest};
        // Kinds without a stored score, and so a card for them, get 0 stars and an empty story.
        default:
            return {};
    }
}
}  // namespace

void UI_StageInfo::Describe(Type<UI_StageInfo>& type) {
    type.FIELD(BG_Fill).FIELD(MainPanel).FIELD(ui_leaderboardPanel).FIELD(ui_storyPanel);
    type.FIELD(RetryButton).FIELD(PlayButton).FIELD(HomeButton).FIELD(PlayButton_text);
    type.FIELD(ContinueBuy).FIELD(ContinueAd).FIELD(ContinueCosts).FIELD(Doubler);
    type.FIELD(StageName).FIELD(QuestTypeName).FIELD(QuestIcon);
    type.FIELD(FlowersHeader).FIELD(FlowersEarned).FIELD(FlowersIcon);
    type.FIELD(RatingStamps).FIELD(Stamp1).FIELD(Stamp2).FIELD(Stamp3).FIELD(Stamp4).FIELD(Stamp5);
    type.FIELD(_Stamp1FX).FIELD(_Stamp2FX).FIELD(_Stamp3FX).FIELD(_Stamp4FX).FIELD(_Stamp5FX);
    type.FIELD(_stamp1Txt).FIELD(_stamp2Txt).FIELD(_stamp3Txt).FIELD(_stamp4Txt).FIELD(_stamp5Txt);
    type.FIELD(StampFail).FIELD(ColorHidden).FIELD(ColorStampActive).FIELD(MainTextColor);
    type.FIELD(_canvasGroup).FIELD(_levelDataSave).FIELD(_levelData).FIELD(_quest);
    type.FIELD(_addedCurrency).FIELD(_speedMultiplyer);
    type.ACTION(OpenLevelInfoPanel)
        .ACTION(OpenPanelInformation)
        .ACTION(OpenFinishedPanel)
        .ACTION(OpenFailedPanel)
        .ACTION(OpenPanelSequence)
        .ACTION(DoubleFlowers)
        .ACTION(PlayPressed)
        .ACTION(HomePressed)
        .ACTION(RestartEndScreen)
        .ACTION(ClosePanelPressed)
        .ACTION(ClosePanel)
        .ACTION(DisableAllElements)
        .ACTION(KillAllTweens)
        .ACTION(Doubled);
}

// Gives pointers to the member references, so a caller can assign through them as OnCreate does
// with the texts. Stamp k sits at index k - 1 here and in the two tables below, which lets one
// index address image, particles and label.
std::array<Ref<CanvasImage>*, 5> UI_StageInfo::Stamps() {
    return {&Stamp1, &Stamp2, &Stamp3, &Stamp4, &Stamp5};
}
std::array<Ref<ParticleSystem>*, 5> UI_StageInfo::StampFX() {
    return {&_Stamp1FX, &_Stamp2FX, &_Stamp3FX, &_Stamp4FX, &_Stamp5FX};
}
std::array<Ref<CanvasText>*, 5> UI_StageInfo::StampTexts() {
    return {&_stamp1Txt, &_stamp2Txt, &_stamp3Txt, &_stamp4Txt, &_stamp5Txt};
}

// 0 when there is no run, as when the card is opened from a map.
int UI_StageInfo::RunPickups() { return Run() ? Run()->activeFlightData.LevelPickups : 0; }

void UI_StageInfo::OnCreate() {
    // Found before the reset below, which hides the card through this group.
    if (MainPanel) _canvasGroup = MainPanel->GetComponent<CanvasGroup>();
    DisableAllElements();
    if (PlayButton) PlayButton_text = PlayButton->Object().GetComponentInChildren<CanvasText>(true);
    auto stamps = Stamps();
    auto texts = StampTexts();
    for (size_t i = 0; i < stamps.size(); ++i)
        if (*stamps[i]) *texts[i] = (*stamps[i])->Object().GetComponentInChildren<CanvasText>(true);
    if (_stamp1Txt)
        for (Ref<CanvasText>* label : texts) Show(label->Get(), false);
}

// The common starting state: card transparent, touches let through, images in the hidden colour,
// buttons and texts off. It runs at creation, before each opening and at the end of a close.
// Whatever an opening needs visible has to be set after this call.
void UI_StageInfo::DisableAllElements() {
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        _canvasGroup->blocksTouches = false;
    }
    if (BG_Fill) {
        // Also ends the fade of a close still in progress. Its completion calls this method, which
        // would otherwise blank a card reopened within that half second.
        Tweens::Kill(BG_Fill);
        SetAlpha(BG_Fill.Get(), 0);
        Show(BG_Fill.Get(), false);
    }
    SetColor(MainPanel.Get(), ColorHidden);
    SetColor(RatingStamps.Get(), ColorHidden);
    for (Ref<CanvasImage>* stamp : Stamps()) SetColor(stamp->Get(), ColorHidden);
    SetColor(StampFail.Get(), ColorHidden);
    SetColor(QuestIcon.Get(), ColorHidden);
    // The header stands for the whole flower row: a card without one leaves the other three
    // elements alone, here and in OpenSequence.
    if (FlowersHeader) {
        Show(FlowersHeader.Get(), false);
        Show(FlowersEarned.Get(), false);
        Show(FlowersIcon.Get(), false);
        Show(Doubler.Get(), false);
    }
    for (CanvasImage* button : {RetryButton.Get(), PlayButton.Get(), HomeButton.Get()}) Show(button, false);
    if (PlayButton_text) {
        Tweens::Kill(PlayButton_text);
        SetAlpha(PlayButton_text.Get(), 0);
    }
    Show(StageName.Get(), false);
    Show(QuestTypeName.Get(), false);
    Show(ContinueBuy.Get(), false);
    Show(ContinueAd.Get(), false);
    // The story box belongs to the card before a level; after a run it would stand empty.
    Show(ui_storyPanel.Get(), false);
}

// Looks up the stored stars and story for the quest's kind and opens the card with them. A null
// level ends the call after the old stars are cleared; a null quest gives empty texts and 0 stars.
void UI_StageInfo::OpenLevelInfoPanel(LevelData* _levelDataSource, PipQuest* _q, bool _playButton,
                                      bool _homeButton, bool _quickScore) {
    if (RatingStamps) {
        Tweens::Kill(RatingStamps);
        SetAlpha(RatingStamps.Get(), 0);
    }
    _levelData = _levelDataSource;
    _quest = _q;
    if (!_levelData) return;
    _levelDataSave = SaveLoad::LoadLevelData(_levelData->Area, _levelData->Level);
    StoredScore stored = _quest ? ScoreFor(_levelDataSave, *_levelData, _quest->type) : StoredScore{};
    std::string name = _levelData->LevelName.Resolve().value_or(_levelData->Name);
    OpenPanelInformation(name, _quest ? _quest->Description : std::string(), _quest ? _quest->Icon : nullptr,
                         std::max(stored.stars, 0), _playButton, _homeButton, _quickScore);
    if (ui_storyPanel) {
        // Has to follow OpenPanelInformation, whose reset switches the story box off.
        Show(ui_storyPanel.Get(), true);
        ui_storyPanel->SetText(stored.story);
    }
}

void UI_StageInfo::OpenPanelInformation(std::string _stageName, std::string _q, Sprite* _img, int _stamps,
                                        bool _playButton, bool _homeButton, bool) {
    if (MainPanel) MainPanel->touchable = true;
    if (_canvasGroup) _canvasGroup->blocksTouches = true;
    if (StageName) StageName->SetText(std::move(_stageName));
    if (QuestTypeName) QuestTypeName->SetText(std::move(_q));
    if (QuestIcon) QuestIcon->sprite = _img;
    DisableAllElements();
    // Put back after the reset, which set it to 0. The group's alpha is the card's master switch;
    // the panel image still fades in by itself.
    if (_canvasGroup) _canvasGroup->alpha = 1;
    // The last argument picks the quick score: this card shows a result already earned, so nothing
    // is stamped or paid.
    Restart(_openSequence, OpenSequence(_stamps, _playButton, _homeButton, 0.01f, true));
}

// The card after a run. Name and quest come from the running level, and without a run the card
// opens with empty texts. _Score is the number of stars, or -1 for a failed run.
void UI_StageInfo::OpenFinishedPanel(int _Score) {
    GameManager* run = Run();
    LevelData* level = run ? run->activeLevelData : nullptr;
    if (level) _levelDataSave = SaveLoad::LoadLevelData(level->Area, level->Level);
    Pip_QuestController* quests = run ? run->pip_questController.Get() : nullptr;
    std::string name = level ? level->LevelName.Resolve().value_or(level->Name) : std::string();
    OpenPanelSequence(name, quests ? quests->ActiveQuest() : nullptr, _Score);
}

void UI_StageInfo::OpenFailedPanel() { OpenFinishedPanel(-1); }

void UI_StageInfo::OpenPanelSequence(std::string _stageName, PipQuest* _q, int _stamps) {
    _quest = _q;
    if (StageName) StageName->SetText(std::move(_stageName));
    if (QuestTypeName) QuestTypeName->SetText(_q ? _q->Description : std::string());
    if (QuestIcon) QuestIcon->sprite = _q ? _q->Icon : nullptr;
    DisableAllElements();
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        _canvasGroup->blocksTouches = true;
    }
    if (MainPanel) MainPanel->touchable = true;
    // No play button, which makes OpenButtons offer retry instead, and the slow score that stamps
    // and pays each star.
    Restart(_openSequence, OpenSequence(_stamps, false, true, 0.01f, false));
}

// The order on screen is card and backdrop, flower row, quest icon and texts, stars, buttons. The
// two inner routines are awaited, so the buttons come after the last stamp. KillAllTweens can stop
// it at a wait, and a new opening restarts it.
ResumableRoutine UI_StageInfo::OpenSequence(int _stamps, bool _playButton, bool _homeButton, float _delay,
                                            bool _quickScore) {
    // Continuing is offered after a failed pickup quest and in no other case.
    bool continueButtons = _stamps == -1 && _quest && _quest->type == QuestType::Pickup;
    // The reset before each opening let touches through; the card takes them again here.
    if (_canvasGroup) _canvasGroup->blocksTouches = true;
    co_await Seconds(_delay);

    if (MainPanel) {
        SceneObject& card = MainPanel->Object();
        card.SetLocalScale(Vec3(0, 0.5f, 1));
        Tween(MainPanel).Fade(1, 0.25f);
        Tween(card).ScaleX(1, 0.75f).Ease(Ease::OutBack);
        Tween(card).ScaleY(1, 0.85f).Ease(Ease::OutBack);
    }
    if (BG_Fill) {
        Show(BG_Fill.Get(), true);
        Tween(BG_Fill).Fade(0.5f, 1);
    }
    co_await Seconds(0.1f);

    if (FlowersHeader) {
        Show(FlowersHeader.Get(), true);
        Show(Doubler.Get(), true);
        // Locked until the stamping has finished and the sum to double is final. The quick score
        // returns before that point, so there it stays locked.
        if (Doubler) Doubler->interactable = false;
        Show(FlowersEarned.Get(), true);
        Show(FlowersIcon.Get(), true);
        // Starts with what was picked up in the run; the stamps add to this number one by one.
        ShowFlowerTally(RunPickups());
    }
    if (QuestIcon) {
        // Ends the fade and scale of an earlier opening before new ones start on the icon.
        Kill(QuestIcon.Get());
        Tween(QuestIcon).Fade(1, 0.5f).Delay(0.2f);
        QuestIcon->Object().SetLocalScale(Vec3(0.1f));
        Tween(QuestIcon->Object()).Scale(1, 0.75f).Delay(0.15f).Ease(Ease::OutBack);
    }
    for (CanvasText* label : {StageName.Get(), QuestTypeName.Get()}) {
        if (!label) continue;
        Show(label, true);
        label->color = ColorHidden;
        Tween(*label).Color(MainTextColor, 0.25f);
        label->Object().SetLocalScale(Vec3(2));
        auto grow = Tween(label->Object()).Scale(1, 0.25f).Ease(Ease::OutBack);
        // The stage name settles a tenth of a second after the quest's text.
        if (label == StageName.Get()) grow.Delay(0.1f);
    }
    co_await Seconds(0.1f);

    co_await OpenScoreStamps(_stamps, _quickScore);
    co_await OpenButtons(_playButton, _homeButton, continueButtons);
    // Written once more at the end, so the row shows pickups plus stamps even if no stamp was
    // paid.
    if (FlowersHeader) ShowFlowerTally(_addedCurrency + RunPickups());
}

void UI_StageInfo::ShowFlowerTally(int amount) {
    if (FlowersEarned) FlowersEarned->SetText(fmt::format("{}", amount));
}

// Pays for stamp k, counted from 1, with its sound, particles and label. It does nothing without a
// run. With 12 pickups and rewards of 5 and 10, the tally goes from 12 to 17 and then 27.
void UI_StageInfo::PayStamp(int k) {
    if (!Run()) return;
    GameplayData* tuning = Tuning();
    const std::vector<int>* rewards = tuning ? &tuning->StampRewards() : nullptr;
    // A stamp beyond the reward list pays 0: with three rewards listed, k = 4 gives index 3, which
    // is out of range.
    int reward = rewards && k - 1 < static_cast<int>(rewards->size()) ? (*rewards)[k - 1] : 0;
    PlayUiSound(SFXenums::QuestComplete_ScoreCount);
    if (ParticleSystem* fx = StampFX()[k - 1]->Get()) fx->Emit(reward);
    if (CanvasText* label = StampTexts()[k - 1]->Get()) {
        Show(label, true);
        label->SetText(fmt::format("+{}", reward));
    }
    _addedCurrency += reward;
    // The counter on screen rises with each stamp; the sum is saved once, after the last one, by
    // OpenScoreStamps.
    if (UI_Manager* ui = UI_Manager::Instance(); ui && ui->ui_currency)
        ui->ui_currency->AddSoftCurrency(reward);
    if (FlowersEarned) ShowFlowerTally(_addedCurrency + RunPickups());
}

// Shows _amount stars, either at once or stamped one after another. RatingStamps is a single image
// whose sprite is replaced for each count, so three stars are one sprite and not three images. An
// amount of 0 shows the blank sprite and pays nothing.
ResumableRoutine UI_StageInfo::OpenScoreStamps(int _amount, bool _quickScore) {
    GameplayData* tuning = Tuning();
    // A card without a quest is drawn like a pickup quest.
    QuestType type = _quest ? _quest->type : QuestType::Pickup;
    bool race = type == QuestType::TimeTrial;
    const std::vector<Sprite*>* stars = nullptr;
    if (tuning) {
        stars = race ? &tuning->Quest_Stars_purple() : &tuning->Quest_Stars_blue();
        if (type == QuestType::Pickup || type == QuestType::Tutorial)
            ColorStampActive = tuning->Quest_Bits_Color();
        if (race) ColorStampActive = tuning->Quest_Balloon_Color();
    }
    Sprite* blank = tuning ? tuning->BlankSprite() : nullptr;
    // A score beyond the sprites authored shows the blank one rather than a bare rectangle.
    auto star = [stars, blank](int k) -> Sprite* {
        // k counts from 1: star(3) is the sprite at index 2, and with only two sprites it is the
        // blank one.
        return stars && k >= 1 && k <= static_cast<int>(stars->size()) ? (*stars)[k - 1] : blank;
    };
    if (RatingStamps) {
        RatingStamps->sprite = tuning ? tuning->BlankSprite() : nullptr;
        RatingStamps->color = Colors::White;
    }
    SetColor(QuestIcon.Get(), ColorStampActive);
    // Each stamping starts its own sum and may be doubled once; a sum left over from the last card
    // would be counted again.
    _addedCurrency = 0;
    _doubled = false;
    // The reward labels of an earlier stamping would stand beside stars not earned this time.
    for (Ref<CanvasText>* label : StampTexts()) Show(label->Get(), false);

    if (_quickScore) {
        if (RatingStamps) {
            // On a failed run the image is hidden outright, while 0 stars fade in the blank
            // sprite.
            if (_amount == -1) {
                SetAlpha(RatingStamps.Get(), 0);
            } else {
                RatingStamps->color.a = 0;
                Tween(RatingStamps).Fade(1, 0.25f);
            }
            if (_amount >= 1) RatingStamps->sprite = star(_amount);
        }
        co_await Seconds(0.1f);
        // Leaves before the payment and the saving below, so looking at a stored score earns
        // nothing.
        co_return;
    }

    co_await Seconds(0.1f);
    // A negative punch: the card dips by a tenth and springs back, as if struck by the stamp.
    auto punch = [this](float duration, float delay) {
        if (MainPanel) Tween(MainPanel->Object()).PunchScale(Vec3(-0.1f), duration, 2, 1).Delay(delay);
    };
    if (_amount == -1) {
        if (RatingStamps) RatingStamps->sprite = tuning ? tuning->BlankSprite() : nullptr;
        if (StampFail) {
            // _speedMultiplyer scales durations, so a larger value is slower: 2 turns these 0.3 s
            // into 0.6 s.
            Tween(StampFail).Color(ColorStampActive, _speedMultiplyer * 0.3f);
            StampFail->Object().SetLocalScale(Vec3(4));
            Tween(StampFail->Object()).Scale(1, _speedMultiplyer * 0.3f).Ease(Ease::InBack);
        }
        // The delay equals the time the fail stamp takes to shrink from 4 to 1, so the card dips
        // as it lands.
        punch(0.2f, _speedMultiplyer * 0.3f);
    }
    // The first star needs no wait and is handled apart; the loop below takes over from the
    // second.
    if (_amount >= 1) {
        if (RatingStamps) RatingStamps->sprite = star(1);
        punch(0.2f, _speedMultiplyer * 0.3f);
        PayStamp(1);
    }
    // The waits before stamps 2 to 5, and the delays of their punches.
    static constexpr float waits[] = {0.3f, 0.5f, 0.6f, 0.7f};
    static constexpr float punchDelays[] = {0.5f, 0.6f, 0.7f, 0.8f};
    // Stops at 5, the size of the stamp tables and, with k - 2 as index, of the two arrays above.
    // For three stars the waits are 0.3 and 0.5, so the stamps fall at 0, 0.3 and 0.8 s at a
    // multiplier of 1.
    for (int k = 2; k <= 5 && _amount >= k; ++k) {
        co_await Seconds(_speedMultiplyer * waits[k - 2]);
        // Without a run PayStamp returns before its own sound, so the sound is played here; with a
        // run it would be heard twice.
        if (!Run()) PlayUiSound(SFXenums::QuestComplete_ScoreCount);
        if (RatingStamps) RatingStamps->sprite = star(k);
        punch(_speedMultiplyer * 0.2f, _speedMultiplyer * punchDelays[k - 2]);
        PayStamp(k);
    }
    // Saved in one go for the whole stamping, and skipped when nothing was earned.
    if (_addedCurrency > 0) SaveLoad::SaveAddedSoftCurrency(_addedCurrency);
    // From here on the sum no longer changes, so it can be doubled.
    if (Doubler) Doubler->interactable = true;
    co_await Seconds(_speedMultiplyer * 0.1f);
}

// Unfolds a button from height 0 to full. The height is set to 0 before the delay runs, so a
// button with a delay stays flat until its turn.
void UI_StageInfo::PopButton(CanvasImage* button, float duration, float delay) {
    if (!button) return;
    Tween(*button).Fade(1, 0.1f);
    Show(button, true);
    button->Object().SetLocalScale(Vec3(1, 0, 1));
    Tween(button->Object()).ScaleY(1, duration).Delay(delay).Ease(Ease::OutBack);
}

ResumableRoutine UI_StageInfo::OpenButtons(bool _playButton, bool _homeButton, bool _continueButtons) {
    if (_playButton) {
        PopButton(PlayButton.Get(), 0.55f, 0);
        if (PlayButton_text) Tween(PlayButton_text).Fade(1, 0.1f);
    } else {
        // Play and retry exclude each other: exactly one of them is asked for on each opening.
        PopButton(RetryButton.Get(), 0.55f, 0);
    }
    if (_homeButton) PopButton(HomeButton.Get(), 0.45f, 0.2f);
    if (_continueButtons) {
        for (Button* button : {ContinueBuy.Get(), ContinueAd.Get()}) {
            if (!button) continue;
            // ClosePanel fades these groups to 0, so a second opening has to make them opaque
            // again.
            if (CanvasGroup* group = button->GetComponent<CanvasGroup>()) group->alpha = 1;
            button->interactable = true;
            Show(button, true);
            button->Object().SetLocalScale(Vec3(1, 0, 1));
            Tween(button->Object()).ScaleY(1, 0.45f).Delay(0.2f).Ease(Ease::OutBack);
        }
        if (ContinueBuy && ContinueCosts) {
            GameplayData* tuning = Tuning();
            // Without tuning the price is shown as 0.
            ContinueCosts->SetText(fmt::format("{}", tuning ? tuning->RetryCosts() : 0));
        }
    }
    co_await Seconds(0.1f);
}

// Pays the stamps and the run's pickups a second time. With 15 from stamps and 12 picked up, n is
// 27, which is saved and added to the counter, and the tally reads 54. The next stamping clears
// _doubled.
void UI_StageInfo::DoubleFlowers() {
    // One doubling for each stamping: the button stays on screen but pays no more.
    if (_doubled) return;
    _doubled = true;
    if (Doubler) Doubler->interactable = false;
    // _addedCurrency itself is left unchanged, so it still means what the stamps paid.
    int n = _addedCurrency + RunPickups();
    if (n > 0) SaveLoad::SaveAddedSoftCurrency(n);
    UI_Manager* ui = UI_Manager::Instance();
    if (ui && ui->ui_currency) ui->ui_currency->AddSoftCurrency(n);
    if (ui && ui->ui_particles) ui->ui_particles->Play();
    ShowFlowerTally(2 * n);
}

// Tells the manager which way to go before the card starts to close; HomePressed and
// RestartEndScreen keep the same order.
void UI_StageInfo::PlayPressed() {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetPlayLevel();
    ClosePanel();
}

void UI_StageInfo::HomePressed() {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetLevelSelect();
    ClosePanel();
}

void UI_StageInfo::RestartEndScreen() {
    if (GameManager* run = Run()) run->RestartEndScreen();
    ClosePanel();
}

void UI_StageInfo::ClosePanelPressed() { ClosePanel(); }

void UI_StageInfo::KillAllTweens() {
    // The routine goes first, or its next step would start new tweens on a card that is being
    // closed.
    StopRoutine(_openSequence);
    for (SceneComponent* element : std::initializer_list<SceneComponent*>{
             MainPanel.Get(), BG_Fill.Get(), _canvasGroup.Get(), QuestIcon.Get(), StageName.Get(),
             QuestTypeName.Get(), StampFail.Get(), PlayButton_text.Get()})
        Kill(element);
    for (Ref<CanvasImage>* stamp : Stamps()) Kill(stamp->Get());
    for (CanvasImage* button : {RetryButton.Get(), PlayButton.Get(), HomeButton.Get()}) {
        if (!button) continue;
        Kill(button);
        // A button stopped halfway through its pop would keep that height, down to 0; full size
        // lets it fade out in its proper shape.
        button->Object().SetLocalScale(Vec3(1));
    }
}

// Refuses touches, stops what is moving and then starts the closing fades, which KillAllTweens
// would end if it came later. The reset waits for the backdrop's fade of half a second; without a
// backdrop it follows at once.
void UI_StageInfo::ClosePanel() {
    if (MainPanel) MainPanel->touchable = false;
    KillAllTweens();
    if (_canvasGroup) Tween(_canvasGroup).Fade(0, 0.5f);
    if (BG_Fill)
        Tween(BG_Fill).Fade(0, 0.5f).OnComplete([this] { DisableAllElements(); }).Owner(TweenTargetOf(*this));
    else
        DisableAllElements();
    // The buttons and their labels go in a tenth of a second, well ahead of the card itself.
    for (CanvasImage* button : {RetryButton.Get(), PlayButton.Get(), HomeButton.Get()})
        if (button) Tween(*button).Fade(0, 0.1f);
    if (PlayButton_text) Tween(PlayButton_text).Fade(0, 0.1f);
    for (Button* button : {ContinueAd.Get(), ContinueBuy.Get()})
        if (CanvasGroup* group = button ? button->GetComponent<CanvasGroup>() : nullptr)
            Tween(*group).Fade(0, 0.1f);
    // The time card beside this one closes along with it, with its own fade rather than at once.
    if (ui_leaderboardPanel) ui_leaderboardPanel->ClosePanel(false);
}
