/*
 * Drives the result panel after a run, for a finished level and for a crash alike. Each opening
 * sets the UI state and the level, lets EndScreenSetup bring the panel back to its hidden start,
 * fits the item row, opens the panel and then starts a routine that reveals the parts in timed
 * steps. The set-up has to come first, because the routines fade and scale up from the zero values
 * it leaves and read the markers it gathers. The free helpers at the top read the run, the gifts
 * and the HUD, and fall back to a default when a manager is missing.
 */
#include "ui/end/UI_EndScreen.h"

#include <fmt/format.h>
#include <cmath>
#include <optional>

#include "core/audio/SFXAudioManager.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/data/QuestType.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/pickups/PickupManager.h"
#include "hub/gifts/GiftManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/quest/UI_PickupCounterBar.h"

namespace {
// ---- what the screen reads of the run ----
GameManager* Run() { return GameManager::gameManager.Get(); }
// The kind of quest flown: the running quest's, else the one chosen on the map.
QuestType RunQuestType() {
    GameManager* run = Run();
    Pip_QuestController* quests = run ? run->pip_questController.Get() : nullptr;
    if (const PipQuest* quest = quests ? quests->ActiveQuest() : nullptr) return quest->type;
    return PersistantData::QuestTypeToPlay;
}
/// A level the hub's signposts lead to is on no map: its end screen leads home instead.
bool OnTheMap(const LevelData* level) {
    UI_Manager* ui = UI_Manager::Instance();
    UI_LevelMap* map = ui ? ui->ui_levelMap.Get() : nullptr;
    // Without a map or a level there is nothing to check against, so the level counts as listed
    // and the map button keeps its usual meaning.
    return !map || !level || map->ListsLevel(level);
}

CanvasImage* IconOf(const Ref<Button>& button) {
    SceneObject* icon = button ? button->Object().Find("Icon") : nullptr;
    return icon ? icon->GetComponent<CanvasImage>() : nullptr;
}

int RunPickups() { return Run() ? Run()->activeFlightData.LevelPickups : 0; }
float RunDuration() { return Run() ? Run()->activeFlightData.Duration : 0; }
// The level's flowers, counted by its pickup manager; none without one.
std::optional<int> FlowerTotal() {
    PickupManager* manager = FindAnyOfType<PickupManager>();
    if (!manager) return std::nullopt;
    return static_cast<int>(manager->_collectables.size());
}
GiftManager* Gifts() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->giftManager.Get() : nullptr;
}
int GiftsWon(const LevelData* level, QuestType quest) {
    GiftManager* gifts = Gifts();
    return gifts && level ? gifts->GetUnlockedCount(level->Level, quest) : 0;
}
int GiftsTotal(const LevelData* level, QuestType quest) {
    GiftManager* gifts = Gifts();
    return gifts && level ? gifts->GetRewardCount(level->Level, quest) : 0;
}
// The level's gifts won of those it holds, on the pill the counter sits on; a level without gifts
// shows no pill at all rather than "0/0".
void ShowGiftCount(const Ref<CanvasText>& label, const LevelData* level, QuestType quest) {
    if (!label) return;
    int total = GiftsTotal(level, quest);
    label->SetText(fmt::format("{}/{}", GiftsWon(level, quest), total));
    SceneObject* pill = label->Object().Parent();
    (pill ? *pill : label->Object()).SetActive(total > 0);
}
// The HUD's quest-item markers of the run; nothing when the HUD has no marker row. Only a pickup run
// has markers: another quest would show the items of the last pickup run.
std::optional<std::vector<Ref<CanvasImage>>> RunMarkers() {
    UI_Manager* ui = UI_Manager::Instance();
    const UI_PickupCounterBar* bar = ui ? ui->ui_pickupCounterBar.Get() : nullptr;
    if (!bar) return std::nullopt;
    Pip_QuestController* quests = Pip_QuestController::Instance();
    const PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    // An empty list and no list mean different things to EndScreenSetup: the empty one clears the
    // markers of an earlier run, while nullopt leaves the present ones alone.
    if (!quest || quest->type != QuestType::Pickup) return std::vector<Ref<CanvasImage>>{};
    return bar->_ScoreMarkers;
}
void SetUIState(UIState state) {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(state);
}

// Grows the button from the zero scale Collapse left; OutBack overshoots full size a little before
// settling. A tween still running on the object is killed first, so two don't pull at one scale.
void Pop(const Ref<Button>& button, float duration) {
    if (!button) return;
    Tweens::Kill(button->Object());
    Tween(button->Object()).Scale(1, duration).Ease(Ease::OutBack);
}
void Collapse(const Ref<Button>& button) {
    if (!button) return;
    Tweens::Kill(button->Object());
    button->Object().SetLocalScale(Vec3(0));
}
// The fade has to die before the alpha is zeroed: one left running from the last opening would
// bring the group back up.
void Clear(const Ref<CanvasGroup>& group) {
    if (!group) return;
    Tweens::Kill(group);
    group->alpha = 0;
}
void FadeIn(const Ref<CanvasGroup>& group, float duration) {
    if (group) Tween(group).Fade(1, duration);
}
void SetText(const Ref<CanvasText>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetAlpha(const Ref<CanvasImage>& image, float alpha) {
    if (!image) return;
    Tweens::Kill(image);
    image->color.a = alpha;
}
}  // namespace

void UI_EndScreen::Describe(Type<UI_EndScreen>& type) {
    type.FIELD(panelGift)
        .FIELD(corePanel)
        .FIELD(buttonRestart)
        .FIELD(buttonGift)
        .FIELD(buttonMap)
        .FIELD(buttonContinue);
    type.FIELD(textHeader).FIELD(textSubHeader).FIELD(textPickupCounter).FIELD(textGiftCounter);
    type.FIELD(imgPortrait)
        .FIELD(panelScore)
        .FIELD(panelCrash)
        .FIELD(imgFlowerBronze)
        .FIELD(imgFlowerSilver)
        .FIELD(imgFlowerGold)
        .FIELD(imgGift);
    type.FIELD(imgHolderPickups).FIELD(imgListPickups);
    type.FIELD(sprFlowerEmpty).FIELD(sprFlowerBronze).FIELD(sprFlowerSilver).FIELD(sprFlowerGold);
    type.FIELD(sprGiftbox).FIELD(sprPickupNotAchieved).FIELD(sprCross);
    type.FIELD(panelPickup).FIELD(panelCurrency).FIELD(panelTimetrial).FIELD(timeText).FIELD(bestText);
    type.FIELD(card).FIELD(crashMessage);
    type.FIELD(colorGray).FIELD(stringStageClear).FIELD(stringStageCrashed).FIELD(stringReward);
    type.FIELD(levelData).FIELD(levelDataSave);
    type.FIELD(wait_Short).FIELD(wait_Med).FIELD(wait_Long).FIELD(wait_DoubleLong);
    type.FIELD(_unlockedSprites).FIELD(markers);
    type.ACTION(OpenEndScreen).ACTION(OpenCrashScreen).ACTION(EndScreenSetup);
    type.ACTION(ButtonRestart)
        .ACTION(ButtonGift)
        .ACTION(ButtonMap)
        .ACTION(ButtonContinue)
        .ACTION(OpenGiftPanel);
    type.ACTION(FormatTime);
}

std::string UI_EndScreen::FormatTime(float seconds) {
    // NaN, infinities and negative times all read 00s:000ms.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounds to whole milliseconds before splitting, so the carry reaches the seconds: 1.9996 s
    // becomes 2000 ms and reads 02s:000ms, where rounding the fraction alone would give 1000 ms.
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    return fmt::format("{:02}s:{:03}ms", ms / 1000, ms % 1000);
}

SFXenums UI_EndScreen::StarSound(int index, int score) {
    if (score <= 0) return index == 0 ? SFXenums::LevelEnd : SFXenums::none;
    // Tested ahead of the gold case, so index 2 rings only from three stars up. With a score of 2
    // the three places give StarAchieve, StarAchieve and none.
    if (index >= score) return SFXenums::none;
    return index == 2 ? SFXenums::StarAchieve_Final : SFXenums::StarAchieve;
}

void UI_EndScreen::OpenEndScreen(LevelData* _levelData, LevelData_Save _levelDataSave) {
    SetUIState(UIState::LevelEnd_Finish);
    levelData = _levelData;
    levelDataSave = _levelDataSave;
    EndScreenSetup();
    // Puts back the height an earlier crash may have taken out, since both screens share one card.
    FoldItemRow(false);
    if (corePanel) corePanel->Open(false);
    Restart(openEndScreenRoutine, EndRoutine());
}

void UI_EndScreen::OpenCrashScreen(LevelData* _levelData) {
    SetUIState(UIState::LevelEnd_Fail);
    levelData = _levelData;
    EndScreenSetup();
    // Has to follow EndScreenSetup, which gathers the markers Shown counts. levelDataSave keeps
    // its old value here; the crash routine doesn't read it.
    FoldItemRow(Shown() == 0);
    if (corePanel) corePanel->Open(false);
    Restart(crashRoutine, CrashRoutine());
}

// Keeps Reveal inside both lists: five markers and three images give 3.
size_t UI_EndScreen::Shown() const { return std::min(markers.size(), imgListPickups.size()); }

void UI_EndScreen::FoldItemRow(bool fold) {
    LayoutRect* cardRect = card.Get();
    LayoutRect* message = crashMessage.Get();
    if (!cardRect || !message) return;
    // The authored size and position are taken once, on the first complete call, and later calls
    // work from them, so folding twice doesn't shrink the card twice. A card 600 high with a row
    // of 120 folds to 480 and the hint moves by 120; unfolding gives 600 again.
    if (!_cardSize) _cardSize = cardRect->size;
    if (!_crashMessagePosition) _crashMessagePosition = message->position;
    const LayoutRect* row = panelPickup ? panelPickup->GetComponent<LayoutRect>() : nullptr;
    float lift = fold && row ? row->size.y : 0;
    cardRect->size = *_cardSize - Vec2(0, lift);
    message->position = *_crashMessagePosition + Vec2(0, lift);
}

void UI_EndScreen::EndScreenSetup() {
    Clear(panelTimetrial);
    Clear(panelPickup);
    Clear(panelCurrency);
    Clear(panelGift);
    Clear(panelScore);
    Clear(panelCrash);
    _unlockedSprites.clear();

    Collapse(buttonRestart);
    Collapse(buttonGift);
    Collapse(buttonMap);
    Collapse(buttonContinue);
    // Off as well as collapsed; ShowButtons switches it on again when a continue is on offer.
    if (buttonContinue) buttonContinue->Object().SetActive(false);
    for (const Ref<CanvasImage>* flower : {&imgFlowerBronze, &imgFlowerSilver, &imgFlowerGold}) {
        SetAlpha(*flower, 0);
        if (*flower) {
            // Ends the looping turn ShowFlower started last time and straightens the flower, since
            // the next turn is relative to where it stands.
            Tweens::Kill((*flower)->Object());
            (*flower)->Object().SetLocalEuler(Vec3(0));
        }
    }

    for (const auto& image : imgListPickups)
        if (image) image->Object().SetActive(false);

    if (auto shown = RunMarkers()) markers = std::move(*shown);
    for (size_t i = 0; i < markers.size(); ++i) {
        const CanvasImage* marker = markers[i].Get();
        if (!marker) continue;
        // Noted before the image test below, so a marker beyond the end of imgListPickups still
        // gets its name into the list EndRoutine saves.
        if (marker->sprite) _unlockedSprites.push_back(marker->sprite->name);
        if (i >= imgListPickups.size() || !imgListPickups[i]) continue;
        CanvasImage& result = *imgListPickups[i];
        result.Object().SetActive(true);
        Tweens::Kill(result);
        result.color = Color(1, 1, 1, 0);
        // The HUD marker's look carries the result: nearly opaque and not a cross counts as
        // delivered. A marker at alpha 0.5 gets the cross here.
        bool achieved = marker->color.a >= 0.95f && marker->sprite != sprCross;
        result.sprite = achieved ? marker->sprite : sprCross;
    }

    // A run without items leaves no gap where they would be.
    if (panelPickup) panelPickup->Object().SetActive(Shown() > 0);

    SetText(textHeader, stringStageClear.Text());
    // The localised name, or the level's plain Name when the term gives no text; empty without a
    // level.
    SetText(textSubHeader, levelData ? levelData->LevelName.Resolve().value_or(levelData->Name) : "");
    if (imgPortrait) {
        imgPortrait->sprite = levelData ? levelData->mainCharacter : nullptr;
        imgPortrait->Object().SetActive(imgPortrait->sprite != nullptr);
    }
    SetText(textPickupCounter, "0");
    ShowGiftCount(textGiftCounter, levelData, RunQuestType());
    if (CanvasImage* icon = IconOf(buttonMap))
        if (Sprite* sprite =
                Resources::TryLoad<Sprite>(OnTheMap(levelData) ? "ui/icons/map" : "ui/icons/home"))
            icon->sprite = sprite;
}

ResumableRoutine UI_EndScreen::Reveal() {
    // Reveals one image per wait_Short while the next one already begins its fade. With nothing to
    // show it ends at once; three images at the default 0.1 s take about 0.3 s.
    size_t count = Shown();
    for (size_t i = 0; i < count; ++i) {
        // Set-up gave a missed item sprCross, so comparing the sprite is enough to tell it apart;
        // it is tinted gray, while a delivered one keeps its own colours.
        if (CanvasImage* result = imgListPickups[i].Get())
            result->color = result->sprite == sprCross ? colorGray : Colors::White;
        if (i + 1 < count && imgListPickups[i + 1]) Tween(imgListPickups[i + 1]).Fade(1, wait_Med);
        co_await Seconds(wait_Short);
    }
}

void UI_EndScreen::ShowFlower(const Ref<CanvasImage>& flower) {
    if (!flower) return;
    Tween(flower).Fade(1, 0.1f);
    Tween(flower->Object()).LocalRotate(Vec3(0, 0, 360), wait_DoubleLong, TurnMode::By).Loop(Loop::Yoyo);
}

// Pops the buttons one after another, wait_Short apart: continue if offered, then restart, then
// map.
ResumableRoutine UI_EndScreen::ShowButtons(bool offerContinue) {
    if (buttonRestart) buttonRestart->interactable = true;
    if (buttonMap) buttonMap->interactable = true;
    if (buttonGift) buttonGift->interactable = false;
    if (offerContinue && buttonContinue) {
        buttonContinue->Object().SetActive(true);
        buttonContinue->interactable = true;
        Pop(buttonContinue, wait_Med);
        co_await Seconds(wait_Short);
    }
    Pop(buttonRestart, wait_Med);
    co_await Seconds(wait_Short);
    Pop(buttonMap, wait_Med);
}

ResumableRoutine UI_EndScreen::EndRoutine() {
    // Handed over before the first wait, so leaving the screen midway doesn't lose them.
    SaveLoad::AddUnlockedSprites(_unlockedSprites);
    co_await Seconds(wait_Med);

    QuestType quest = RunQuestType();
    int level = levelData ? levelData->Level : 0;
    if (quest == QuestType::Pickup) {
        FadeIn(panelPickup, 0.25f);
        co_await Reveal();
        FadeIn(panelCurrency, 0.25f);
        std::optional<int> total = FlowerTotal();
        int pickups = RunPickups();
        // Counts up one flower per frame, so 40 flowers take 40 frames. Without flowers the loop
        // is skipped and the "0" from the set-up stays.
        for (int c = 1; c <= pickups; ++c) {
            // 7 of 40 reads "07/ 40", or just "07" without a pickup manager to give the total.
            SetText(textPickupCounter, total ? fmt::format("{:02}/ {}", c, *total) : fmt::format("{:02}", c));
            co_await NextFrame();
        }
        co_await Seconds(wait_Short);
    } else if (quest == QuestType::TimeTrial) {
        FadeIn(panelTimetrial, 0.25f);
        float flown = RunDuration();
        float best = SaveLoad::GetBestTime(level);
        // Lower is better, and 0 or NaN means no time yet. Flying 65.5 s against a best of 70
        // makes 65.5 the best; against 60 the 60 stays.
        if (best == 0 || std::isnan(best) || best > flown) best = flown;
        SaveLoad::SaveBestTime(best, level);
        SetText(timeText, FormatTime(flown));
        SetText(bestText, FormatTime(best));
        co_await Seconds(wait_Short);
    } else {
        co_await Seconds(wait_Short);
    }

    FadeIn(panelScore, 0.25f);
    if (quest == QuestType::Pickup || quest == QuestType::TimeTrial || quest == QuestType::Photo ||
        quest == QuestType::Puzzle) {
        // A photo walk or a puzzle has no score of its own in the level's record: the run's stars.
        Pip_QuestController* quests = Pip_QuestController::Instance();
        int score = quest == QuestType::Pickup      ? levelDataSave.Q_Pickup_Score
                    : quest == QuestType::TimeTrial ? levelDataSave.Q_Time_Score
                    : quests                        ? quests->GetStarScore()
                                                    : 0;
        const Ref<CanvasImage>* flowers[] = {&imgFlowerBronze, &imgFlowerSilver, &imgFlowerGold};
        // Runs through three places whatever the score, so the buttons come up after the same
        // delay. A score of 2 lights bronze and silver and leaves gold transparent; a score of 0
        // lights none, yet StarSound still gives a sound for the first place.
        for (int i = 0; i < 3; ++i) {
            if (score > i) ShowFlower(*flowers[i]);
            if (SFXenums sound = StarSound(i, score); sound != SFXenums::none)
                if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(sound);
            co_await Seconds(wait_Short);
        }
    } else {
        co_await Seconds(wait_Short);
    }

    // Counted again rather than kept from the set-up, so gifts unlocked since the panel opened are
    // included.
    ShowGiftCount(textGiftCounter, levelData, quest);
    co_await ShowButtons(false);
}

ResumableRoutine UI_EndScreen::CrashRoutine() {
    SetText(textHeader, stringStageCrashed.Text());
    FadeIn(panelCrash, 0.25f);
    co_await Seconds(wait_Med);
    // Without its part the reveal would run unseen.
    if (Shown() > 0) FadeIn(panelPickup, 0.25f);
    co_await Reveal();
    // Without a continue to offer the run is over.
    const bool offerContinue = RunQuestType() == QuestType::Pickup;
    // A pickup run skips this sound, as it may still go on.
    if (!offerContinue)
        if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::G_GameOver);
    co_await ShowButtons(offerContinue);
}

void UI_EndScreen::ButtonRestart() {
    if (GameManager* run = Run()) run->Restart();
    if (corePanel) corePanel->Close();
}
void UI_EndScreen::ButtonMap() {
    if (OnTheMap(levelData)) {
        SetUIState(UIState::LevelSelect);
    } else {
        // A level off the map goes home: the UI switches to its loading state before the game
        // state changes to the main menu.
        SetUIState(UIState::Load);
        if (Globals* globals = Globals::GameGlobals.Get()) globals->SetGameState(MainGameState::mainMenu);
    }
    if (corePanel) corePanel->Close();
}

void UI_EndScreen::ButtonContinue() {
    if (GameManager* run = Run()) run->Continue();
    if (corePanel) corePanel->Close();
}

void UI_EndScreen::ButtonGift() { OpenGiftPanel(); }

void UI_EndScreen::OpenGiftPanel() {
    if (buttonRestart) buttonRestart->interactable = true;
    if (buttonMap) buttonMap->interactable = true;
    if (!buttonGift) return;
    // Locked at once, so a second press during the 0.1 s shrink does nothing.
    buttonGift->interactable = false;
    Tweens::Kill(buttonGift->Object());
    Tween(buttonGift->Object()).Scale(0, 0.1f);
}
