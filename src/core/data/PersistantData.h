#pragma once
// What the game carries from one scene to the next and from the hub to a run: what to play next, the
// selected pip and its skin, the hub screen to return to, a few flags. The state is static and lives
// as long as the app; the component, placed once in the boot scene and kept across loads, sets up the
// default skin and the screen size and handles the device's back key.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CoreType.h"
#include "core/data/OptionalValue.h"
#include "core/data/QuestType.h"
#include "core/data/ScreenResolution.h"
#include "core/data/Settings.h"
#include "core/data/UI_MenuStates.h"
#include "core/save/PipData.h"
#include "platform/SceneComponent.h"

class LevelData;
class CharacterInfo;

class PersistantData : public SceneComponent {
public:
    static void Describe(Type<PersistantData>& type);

    using SkinCombo = std::map<CoreType, int>;  // part set id per slot

    static inline bool isFirstPlay = false;
    static inline bool isInRunner = false;
    static inline std::optional<PipData> selectedPip;  // the hub pip last picked by touch
    static inline std::optional<std::string> selectedSave;
    static inline std::optional<::Settings> settings;
    static inline bool AllLevelUnlocked = false;
    static inline int AreaToPlay = -1;
    static inline int LevelToPlay = -1;
    static inline QuestType QuestTypeToPlay = QuestType::None;  // None: the level's own kind stands
    static inline std::string SceneToPlay;
    static inline bool UsePushNotifications = true;
    static inline int AdsWatchedThisSession = 0;
    static inline int TimesSinceAdWatched = 0;
    static inline bool AdWatchedLastPlay = true;
    static inline LevelData* LevelDataToPlay = nullptr;
    static inline bool IsEndless = false;
    static inline UI_MenuStates ui_targetScreen = UI_MenuStates::Start;
    static inline ScreenResolution OriginalResolution;
    /// Nothing until the component is created.
    static inline std::optional<SkinCombo> activeSkinCombo;
    static inline int selectedPipID = -1;       // catalogue index
    static inline int selectedPipListLoc = -1;  // place in the hub's line-up
    static inline int selectedPipSkinID = -1;
    /// The catalogue record of the selected pip. Not declared to the type: the catalogue's record type
    /// is not known here; RegisterCore empties it for every new app.
    static inline const CharacterInfo* selectedCharacterInfo = nullptr;

    /// Head 11, Hair 23, Body 32, Legs 42, Jetpack 51.
    static SkinCombo DefaultSkinCombo();
    /// The full reset of the game's cross-scene state; leaves what a new game keeps (the level to play,
    /// the hub screen, the settings flags and counters).
    static void ResetPersistantData();

    /// Halves the screen's resolution, or gives back the original one.
    void ChangeResolution(bool half);
    /// Moves the app to the background; it keeps running there.
    void CloseApp();

    std::vector<std::string> saveGames;

private:
    void OnCreate() override;
    void OnFrame() override;
};
