/*
 * Creation fills in the default skin and records the starting screen size, from which later
 * resolution changes are computed. A reset puts the play choices back to their empty values and
 * clears the tutorial progress that SaveLoad holds. Each frame also watches for the back key,
 * which quits at once off Android and opens a dialog on it.
 */
#include "core/data/PersistantData.h"

#include "core/data/LevelData.h"
#include "core/save/SaveLoad.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ModalPopup.h"

void PersistantData::Describe(Type<PersistantData>& type) {
    type.FIELD(isFirstPlay).FIELD(isInRunner).FIELD(selectedPip).FIELD(selectedSave).FIELD(settings);
    type.FIELD(AllLevelUnlocked)
        .FIELD(AreaToPlay)
        .FIELD(LevelToPlay)
        .FIELD(QuestTypeToPlay)
        .FIELD(SceneToPlay);
    type.FIELD(UsePushNotifications).FIELD(AdsWatchedThisSession).FIELD(TimesSinceAdWatched);
    type.FIELD(AdWatchedLastPlay).FIELD(LevelDataToPlay).FIELD(IsEndless).FIELD(ui_targetScreen);
    type.FIELD(OriginalResolution).FIELD(activeSkinCombo).FIELD(selectedPipID).FIELD(selectedPipListLoc);
    type.FIELD(selectedPipSkinID).FIELD(saveGames);
    type.ACTION(ResetPersistantData).ACTION(ChangeResolution).ACTION(CloseApp);
}

PersistantData::SkinCombo PersistantData::DefaultSkinCombo() {
    return {{CoreType::Head, 11},
            {CoreType::Hair, 23},
            {CoreType::Body, 32},
            {CoreType::Legs, 42},
            {CoreType::Jetpack, 51}};
}

void PersistantData::ResetPersistantData() {
    isFirstPlay = false;
    isInRunner = false;
    selectedPip.reset();
    selectedSave = std::string();
    settings.reset();
    AllLevelUnlocked = false;
    AreaToPlay = -1;
    LevelToPlay = -1;
    QuestTypeToPlay = QuestType::None;
    SceneToPlay = "none";
    IsEndless = false;
    // Refilled, not emptied, so a combo is still there after a reset without the component being
    // created again.
    activeSkinCombo = DefaultSkinCombo();
    selectedPipID = -1;
    selectedPipListLoc = -1;
    selectedPipSkinID = -1;
    selectedCharacterInfo = nullptr;
    SaveLoad::_tutProgress = 0;
}

void PersistantData::OnCreate() {
    activeSkinCombo = DefaultSkinCombo();
    OriginalResolution = {Screen::width, Screen::height, 0};
    Object().KeepAcrossLoads();
}

void PersistantData::OnFrame() {
    // Acts on the key's release, so holding it down does not open a dialog every frame.
    if (!Input::GetKeyUp(Key::Escape) && !Input::GetKeyUp(Key::Back)) return;
    if (!Application::isAndroid) {
        Application::Quit();
        return;
    }
    // The game goes on under the dialog: no pause, no change of time scale.
    Ref<PersistantData> self = this;
    ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
    // The button is pressed some time later, so it looks the component up again and does nothing
    // if that is gone.
    leave.AddAction("Exit", [self] {
        if (PersistantData* p = self.Get()) p->CloseApp();
    });
    leave.AddAction("Stay!", [] { Log::Info("stayed"); });
    leave.SetDismissListener([] { Log::Info("dismiss listener"); });
    leave.Show();
}

void PersistantData::ChangeResolution(bool half) {
    // Starts from the recorded size, not the current one, so halving twice does not quarter it:
    // 1920 x 1080 gives 960 x 540 each time. An odd size loses its half pixel.
    int w = OriginalResolution.width, h = OriginalResolution.height;
    if (half) {
        w /= 2;
        h /= 2;
    }
    Screen::SetResolution(w, h, Screen::fullScreen, OriginalResolution.refreshRate);
}

void PersistantData::CloseApp() { Application::MoveToBackground(); }
