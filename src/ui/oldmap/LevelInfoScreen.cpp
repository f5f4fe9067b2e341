/*
 * Runs the older map's page for one level: its number and best time, the three robot heads with
 * their countdowns, and the buttons to turn pages or play. The page opens either from the map,
 * which reads the record from the save, or from a finished run, which first stores that run's
 * result. Both ways end in LoadLevelInfo, which fills the page and starts a routine that refreshes
 * the heads once a second. Methods that leave the page stop that routine first.
 */
#include "ui/oldmap/LevelInfoScreen.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/SceneLoader.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/Clock.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/animation/rig/RigAnimation.h"
#include "ui/oldmap/LevelMapController.h"
#include "ui/oldmap/LevelScore.h"

namespace {
// Seconds from 1 January of the year 1 to 1 January 1970: saved date-times count from the latter.
constexpr double kEpochFromYearOne = 62135596800.0;

// Puts a saved date on the same scale as NowSeconds, seconds since the year 1, so that the two can
// be subtracted from each other.
double SavedSeconds(const SaveDate& date) {
    using namespace std::chrono;
    return duration<double>(date.time_since_epoch()).count() + kEpochFromYearOne;
}

double NowSeconds() { return static_cast<double>(DeviceClock::LocalTicks()) / Clock::TicksPerSecond; }

// This helper and the two below ignore an empty reference, so the page works with widgets left
// unassigned.
void Show(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->Object().SetActive(shown);
}
void Interactable(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}
void Write(const Ref<CanvasText>& label, const std::string& text) {
    if (CanvasText* t = label.Get()) t->SetText(text);
}
}  // namespace

void LevelInfoScreen::Describe(Type<LevelInfoScreen>& type) {
    type.FIELD(Level_Nr).FIELD(Level_Time).FIELD(YellowHead).FIELD(BlueHead).FIELD(PurpleHead);
    type.FIELD(Yellow_NotUnlockedGraphic).FIELD(Blue_NotUnlockedGraphic).FIELD(Purple_NotUnlockedGraphic);
    type.FIELD(YellowCountdownText).FIELD(BlueCountdownText).FIELD(PurpleCountdownText);
    type.FIELD(yellowTimeLeft).FIELD(blueTimeLeft).FIELD(purpleTimeLeft).FIELD(NeedsHelp);
    type.FIELD(NextButton)
        .FIELD(PreviousPageButton)
        .FIELD(NextPageButton)
        .FIELD(AgainButton)
        .FIELD(PlayButton);
    type.FIELD(AgainLabel).FIELD(active_LevelData).FIELD(active_LevelDataSave).FIELD(HasNewTimeScore);
    type.FIELD(OpenendFromMap).FIELD(gm).FIELD(levelCat).FIELD(lmc).FIELD(yellowResetTime);
    type.FIELD(blueResetTime).FIELD(purpleResetTime).FIELD(noUnlockClip).FIELD(talkClip);
    type.FIELD(yellowAnimation).FIELD(blueAnimation).FIELD(purpleAnimation);
    type.ACTION(OpenLevelInfo_FromMap).ACTION(OpenLevelInfo_FromEndLevel).ACTION(LoadNextPage);
    type.ACTION(LoadPreviousPage).ACTION(LoadAgain).ACTION(StartLevel).ACTION(LoadMap).ACTION(LoadHome);
    type.ACTION(ShowLeaderboard).ACTION(EnableHead).ACTION(LoadLevelInfo).ACTION(SaveLevelData);
    type.ACTION(LoadLevelDetails).ACTION(LoadHeadsTimeLeft).ACTION(LoadGraphics).ACTION(UpdateHeads);
    type.ACTION(FormatTime).ACTION(FormatSpan);
}

void LevelInfoScreen::OnCreate() { gm = GameManager::gameManager; }

void LevelInfoScreen::SetLMC(LevelMapController* controller) { lmc = controller; }

// Counts from 0, and is also 0 when no level is active. Labels shown to the player add 1.
int LevelInfoScreen::LevelIndex() const { return active_LevelData ? active_LevelData->Level : 0; }

void LevelInfoScreen::OpenLevelInfo_FromMap(int level) {
    OpenendFromMap = true;
    // A missing catalogue and a negative index both end in the warning below, before the record,
    // the buttons or the countdown are touched.
    active_LevelData = levelCat && level >= 0 ? levelCat->GetLevelData(level) : nullptr;
    if (!active_LevelData) {
        Log::Warning("{}: the catalogue has no level {}", Path(), level);
        return;
    }
    active_LevelDataSave = SaveLoad::LoadLevelData(0, level);
    Write(AgainLabel, "Play");
    Show(NextButton, false);
    // Provisional: LoadLevelInfo below hides this button again when there is no next level to turn
    // to.
    Show(NextPageButton, true);
    Interactable(PlayButton, !active_LevelData->IsDisabled);
    Interactable(AgainButton, !active_LevelData->IsDisabled);
    LoadLevelInfo();
    // The page's star strip follows it to every level, from the map or a page turn alike.
    if (LevelMapController* map = lmc.Get())
        if (LevelScore* score = map->levelScore.Get();
            score && level < static_cast<int>(score->LevelButtons.size()))
            map->EnablePregameScreen(score->LevelButtons[static_cast<size_t>(level)].Get());
}

void LevelInfoScreen::OpenLevelInfo_FromEndLevel() {
    // The manager may not have existed yet when OnCreate ran, so it is fetched again here if still
    // empty.
    if (!gm) gm = GameManager::gameManager;
    OpenendFromMap = false;
    SaveLevelData();
    if (LevelMapController* map = lmc.Get())
        if (LevelScore* score = map->levelScore.Get()) {
            // Both calls come before LoadLevelInfo, which reads newLevelUnlocked from this same
            // score object to decide on the forward buttons.
            score->LoadLatestLevels();
            score->UnlockNewLevel();
        }
    Write(AgainLabel, "Again");
    Show(NextButton, true);
    Show(NextPageButton, false);
    if (GameManager* run = gm.Get()) {
        active_LevelData = run->activeLevelData;
        // Copied after SaveLevelData has updated the run's record, so the page shows the time
        // including this run.
        active_LevelDataSave = run->activeLevelDataSave;
    }
    if (active_LevelData) LoadLevelInfo();
}

void LevelInfoScreen::SaveLevelData() {
    if (GameManager* run = gm.Get())
        if (RecordFinishedRun(*run)) HasNewTimeScore = true;
}

bool LevelInfoScreen::RecordFinishedRun(GameManager& run) {
    if (!run.activeLevelDataSave) return false;
    // A reference, so the run's own record is changed in place and later readers of the run see
    // the new values.
    LevelData_Save& record = *run.activeLevelDataSave;
    record.LevelFinished += 1;
    const float duration = run.activeFlightData.Duration;
    // A stored time of 0 or less means that none has been set. With 42.5 stored, a run of 40 is a
    // new best, while another run of 42.5 is not, since the comparison is strict.
    bool best = record.LevelTime <= 0 || record.LevelTime > duration;
    if (best) record.LevelTime = duration;
    // Saved even without a best time, because the count of finished runs has changed.
    SaveLoad::SaveLevelData(record);
    return best;
}

// Gives minutes, seconds and milliseconds, rounded down: 75.25 becomes 01:15.250. Minutes do not
// roll over into hours, so 3600 gives 60:00.000. An infinite or NaN time gives an empty text.
std::string LevelInfoScreen::FormatTime(float t) {
    if (!std::isfinite(t)) return {};
    const double whole = std::floor(static_cast<double>(t));
    const long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const long long seconds = static_cast<long long>(std::fmod(whole, 60.0));
    const long long millis =
        static_cast<long long>(std::floor(std::fmod(static_cast<double>(t) * 1000.0, 1000.0)));
    return fmt::format("{:02}:{:02}.{:03}", minutes, seconds, millis);
}

std::string LevelInfoScreen::FormatSpan(double s) {
    // Written as a negation so that NaN is turned away along with negative spans. A span of 93784
    // seconds, one day and 2:03:04, shows as 02h 03m 04s.
    if (!(s >= 0)) return {};
    const long long total = static_cast<long long>(std::floor(s));
    // The hours field is the span's hours component: a span of a day or more shows its rest of hours.
    return fmt::format("{:02}h {:02}m {:02}s", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

void LevelInfoScreen::LoadLevelDetails() {
    const LevelData_Save* record = active_LevelDataSave ? &*active_LevelDataSave : nullptr;
    Write(Level_Nr, "Level " + std::to_string(LevelIndex() + 1));
    Write(Level_Time, FormatTime(record ? record->LevelTime : 0));
}

void LevelInfoScreen::LoadHeadsTimeLeft() {
    // Clears the previous level's times. A head without a saved date keeps 0, which lies far in
    // the past, so UpdateHeads treats its countdown as over.
    yellowResetTime = blueResetTime = purpleResetTime = 0;
    yellowTimeLeft = blueTimeLeft = purpleTimeLeft = 0;
    const std::string stem = SaveLoad::GetPath() + "?tag=RobotHead_" + std::to_string(LevelIndex());
    // The second number is the wait in hours, counted from the saved date. With a date saved at
    // 10:00, yellow runs out at 13:00, blue at 16:00 and purple at 19:00.
    const std::pair<const char*, std::pair<double*, double>> heads[] = {{"_Yellow", {&yellowResetTime, 3}},
                                                                        {"_Blue", {&blueResetTime, 6}},
                                                                        {"_Purple", {&purpleResetTime, 9}}};
    for (const auto& [colour, slot] : heads) {
        const std::string key = stem + colour;
        if (auto when = SaveStore::LoadOr<std::optional<SaveDate>>(key, std::nullopt))
            *slot.first = SavedSeconds(*when) + slot.second * 3600;
    }
    // Started after the reset times are filled in, because UpdateHeads reads them on its first
    // pass.
    Restart(_updating, UpdateTime());
}

void LevelInfoScreen::LoadLevelInfo() {
    LoadLevelDetails();
    LoadHeadsTimeLeft();
    const int level = LevelIndex();
    bool forward = levelCat && levelCat->HaveLevel(level + 1);
    // From the first level it is enough that the catalogue has a next one. Further on, the next
    // level must also be unlocked: on index 3, newLevelUnlocked must be at least 4. Without a
    // score object the way forward stays closed.
    if (forward && level != 0) {
        const LevelScore* score = lmc ? lmc->levelScore.Get() : nullptr;
        forward = score && score->newLevelUnlocked >= level + 1;
    }
    // NextButton is merely disabled when there is no way forward, whereas the page buttons are
    // hidden.
    Interactable(NextButton, forward);
    Show(NextPageButton, forward);
    Show(PreviousPageButton, level >= 1);
    LoadGraphics();
}

void LevelInfoScreen::LoadGraphics() {
    for (const Ref<CanvasRig>* head : {&YellowHead, &BlueHead, &PurpleHead})
        if (CanvasRig* rig = head->Get()) rig->Object().SetActive(true);
    for (const Ref<CanvasImage>* lock :
         {&Yellow_NotUnlockedGraphic, &Blue_NotUnlockedGraphic, &Purple_NotUnlockedGraphic})
        if (CanvasImage* image = lock->Get()) image->Object().SetActive(false);
}

void LevelInfoScreen::UpdateHeads(double now) {
    // Gathers pointers to the members of one head, so that a single loop can serve all three
    // colours and write back to the right fields.
    struct Head {
        Ref<CanvasRig>* rig;
        Ref<CanvasText>* text;
        double reset;
        float* left;
        std::string* playing;
    };
    Head heads[] = {{&YellowHead, &YellowCountdownText, yellowResetTime, &yellowTimeLeft, &yellowAnimation},
                    {&BlueHead, &BlueCountdownText, blueResetTime, &blueTimeLeft, &blueAnimation},
                    {&PurpleHead, &PurpleCountdownText, purpleResetTime, &purpleTimeLeft, &purpleAnimation}};
    for (Head& head : heads) {
        const double left = head.reset - now;
        // True once the countdown has run out or if none was ever saved. The label then shows
        // NeedsHelp instead of the time left; with 3725.4 seconds to go it reads 01h 02m 05s.
        const bool waiting = left < 0;
        if (!waiting) *head.left = static_cast<float>(left);
        Write(*head.text, waiting ? NeedsHelp : FormatSpan(left));
        const std::string& wanted = waiting ? noUnlockClip : talkClip;
        // This runs once a second, so the clip is changed only when the head switches between
        // waiting and counting. Without this check the animation would be set up afresh on each
        // pass.
        if (*head.playing == wanted) continue;
        *head.playing = wanted;
        CanvasRig* rig = head.rig->Get();
        RigAnimation* animation = rig ? rig->GetComponent<RigAnimation>() : nullptr;
        if (!animation) continue;
        animation->startClip = wanted;
        animation->loop = true;
        animation->Reinitialise();
    }
}

// Has no end of its own: it runs until StopCountdown stops it or LoadHeadsTimeLeft restarts it for
// another level.
ResumableRoutine LevelInfoScreen::UpdateTime() {
    while (true) {
        UpdateHeads(NowSeconds());
        co_await RealSeconds(1);
    }
}

void LevelInfoScreen::StopCountdown() { StopRoutine(_updating); }

void LevelInfoScreen::LoadNextPage() {
    StopCountdown();
    // No upper limit is checked here; OpenLevelInfo_FromMap logs a warning and returns if the
    // catalogue has no such level.
    OpenLevelInfo_FromMap(LevelIndex() + 1);
}

void LevelInfoScreen::LoadPreviousPage() {
    StopCountdown();
    if (LevelIndex() >= 1) OpenLevelInfo_FromMap(LevelIndex() - 1);
}

void LevelInfoScreen::LoadAgain() { StartLevel(); }

void LevelInfoScreen::StartLevel() {
    StopCountdown();
    LevelMapController* map = lmc.Get();
    if (map) map->DisablePregameScreen();
    // Set before the save and the scene change, so that both happen with the chosen level already
    // in place. It holds the index counted from 0, not the number on the page.
    PersistantData::LevelToPlay = LevelIndex();
    SaveLoad::Save();
    if (map) map->DisableAllPanels();
    SceneLoader::Instance()->Load_NewScene("Runner_levels");
}

void LevelInfoScreen::LoadMap() {
    StopCountdown();
    // Without a map controller, nothing more happens here than stopping the countdown.
    if (LevelMapController* map = lmc.Get()) {
        map->DisablePregameScreen();
        map->OpenLevelMap(true);
    }
}

void LevelInfoScreen::LoadHome() {
    StopCountdown();
    if (LevelMapController* map = lmc.Get()) map->DisableAllPanels();
    SceneLoader::Instance()->Load_NewScene("CharacterSelect");
}

void LevelInfoScreen::ShowLeaderboard() {
    // The board's name uses the number shown to the player, so index 4 opens "Time: Level 5".
    // Changing this text would ask for a different board.
    GameServices::ShowLeaderboardUI("Time: Level " + std::to_string(LevelIndex() + 1));
}

void LevelInfoScreen::EnableHead(int id) { Log::Info("Head {}", id); }
