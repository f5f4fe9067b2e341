/*
 * Draws a level's entry on the level map and reacts to its button. Two things decide the look: the
 * stored state and the highlight, which overrides the state without erasing it. A press goes to
 * UI_LevelMap::SetActiveArea, while the map's records and gift manager supply the numbers shown as
 * content. Sprites and colours come from the tuning asset through Data(), and the steps that need
 * it are skipped when there is none.
 */
#include "ui/map/UI_Levelmap_Area.h"

#include <string>

#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "hub/gifts/GiftManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "ui/map/UI_LevelMap.h"

void UI_Levelmap_Area::Describe(Type<UI_Levelmap_Area>& type) {
    type.FIELD(button).FIELD(homeButton).FIELD(_levelData).FIELD(levelName).FIELD(_isActive);
    type.FIELD(ui_levelMap).FIELD(isHighlighted).FIELD(state).FIELD(contentState).FIELD(data);
    type.FIELD(portraitFrame).FIELD(portraitContent).FIELD(levelmapButton).FIELD(powerLine);
    type.FIELD(contentIcon).FIELD(contentText).FIELD(mainPanel);
    type.ACTION(Setup)
        .ACTION(Pressed)
        .ACTION(SetState)
        .ACTION(SetUnlocked)
        .ACTION(SetLocked)
        .ACTION(SetActive)
        .ACTION(SetInactive)
        .ACTION(StartUnlockSequence)
        .ACTION(IsActive)
        .ACTION(SetContentState)
        .ACTION(SetContent_None)
        .ACTION(SetConent_Score)
        .ACTION(SetContent_Gifts);
}

void UI_Levelmap_Area::OnCreate() { Setup(); }

// Fills just the references that are still empty, so values set beforehand win and repeated calls
// change nothing. SetState calls it too, which lets an area be drawn before OnCreate has run.
void UI_Levelmap_Area::Setup() {
    if (!ui_levelMap) ui_levelMap = Object().GetComponentInParent<UI_LevelMap>();
    if (!button) button = GetComponent<Button>();
    // In the hub the home area would lead to where the player already is, so its panel is hidden
    // there.
    if (mainPanel) mainPanel->SetActive(!(homeButton && UI_LevelMap::InHub()));
}

// The first source that yields an asset is kept in data, so later calls return it at once. The
// result can still be null, and callers check it before drawing.
GameplayData* UI_Levelmap_Area::Data() {
    if (!data)
        if (Globals* globals = Globals::GameGlobals.Get()) data = globals->gameplayData;
    // Without the game's services (a screen on its own) the shared asset is loaded directly.
    if (!data) data = Resources::TryLoad<GameplayData>("GameplayData");
    return data;
}

void UI_Levelmap_Area::Pressed() {
    if (state == LevelmapAreaState::Locked) return;
    if (homeButton && UI_LevelMap::InHub()) return;
    if (ui_levelMap) ui_levelMap->SetActiveArea(*this);
    // Inside a level the level to play keeps naming the running one until a play button replaces it:
    // a run resumed from the map would otherwise save no progress and have no level for its crash screen.
    if (!homeButton && UI_LevelMap::InHub()) PersistantData::LevelDataToPlay = _levelData;
}

void UI_Levelmap_Area::SetColors(Color color) {
    if (levelName) levelName->color = color;
    if (powerLine) powerLine->color = color;
}

// While highlighted, this returns before NewState is stored. SetActive and SetInactive rely on
// that: a Played area that gets selected keeps state at Played, and SetInactive then passes the
// same value back in to redraw the ordinary look.
void UI_Levelmap_Area::SetState(LevelmapAreaState NewState) {
    Setup();
    GameplayData* d = Data();
    if (isHighlighted) {
        if (d) {
            if (portraitFrame) portraitFrame->sprite = d->portraitFrame_Selected;
            if (portraitContent && _levelData) portraitContent->sprite = _levelData->mainCharacter;
            if (levelmapButton) levelmapButton->sprite = d->LevelMapButton_Selected;
            SetColors(d->LevelMapHighlightColor);
        }
        return;
    }
    if (NewState == LevelmapAreaState::Locked) {
        _isActive = false;
        SetLocked();
    } else {
        // Unlocked and Played share one look; they differ in _isActive, which is true for Played
        // alone.
        _isActive = NewState == LevelmapAreaState::Played;
        SetUnlocked();
    }
    state = NewState;
}

void UI_Levelmap_Area::SetUnlocked() {
    GameplayData* d = Data();
    if (levelName) {
        levelName->SetText(_levelData ? _levelData->LevelName.Text() : std::string());
        levelName->Object().SetActive(true);
    }
    if (portraitContent && _levelData) portraitContent->sprite = _levelData->mainCharacter;
    // Name and portrait come from the level, so they are set before this check and appear even
    // without the tuning asset.
    if (!d) return;
    if (portraitFrame) portraitFrame->sprite = d->portraitFrame_Unlocked;
    if (levelmapButton) levelmapButton->sprite = d->LevelMapButton_Unlocked;
    SetColors(d->LevelMapUnlockedColor);
}

void UI_Levelmap_Area::SetLocked() {
    GameplayData* d = Data();
    if (levelName) {
        // The text is emptied but its object stays active, so the label is present and blank until
        // SetUnlocked fills it in.
        levelName->SetText("");
        levelName->Object().SetActive(true);
    }
    if (!d) return;
    if (portraitFrame) portraitFrame->sprite = d->portraitFrame_Locked;
    if (portraitContent) portraitContent->sprite = d->blankSprite;
    if (levelmapButton) levelmapButton->sprite = d->LevelMapButton_Locked;
    SetColors(d->LevelMapLockedColor);
}

void UI_Levelmap_Area::SetActive() {
    isHighlighted = true;
    SetState(state);
}

void UI_Levelmap_Area::SetInactive() {
    isHighlighted = false;
    SetState(state);
}

void UI_Levelmap_Area::SetContentState(LevelmapAreaContentDisplay newState) {
    switch (newState) {
        case LevelmapAreaContentDisplay::score:
            SetConent_Score();
            break;
        case LevelmapAreaContentDisplay::gifts:
            SetContent_Gifts();
            break;
        // Display kinds other than score and gifts clear the content.
        default:
            SetContent_None();
            break;
    }
}

void UI_Levelmap_Area::SetContent_None() {
    if (GameplayData* d = Data(); d && contentIcon) contentIcon->sprite = d->blankSprite;
    if (contentText) {
        contentText->SetText("");
        contentText->Object().SetActive(false);
    }
}

void UI_Levelmap_Area::SetConent_Score() {
    GameplayData* d = Data();
    // Stays at -1 when no record is found, which ends in the blank sprite just as a score of 0
    // does. Tutorial levels skip the lookup and show full stars.
    int score = -1;
    if (_levelData && _levelData->IsTutorial) {
        score = 3;
    } else if (ui_levelMap) {
        if (const LevelData_Save* record = ui_levelMap->GetLevelDataSave(*this))
            score = record->Q_Pickup_Score;
    }
    if (d && contentIcon) {
        const auto& stars = d->quest_Stars_blue;
        // Turns stars into a list index: 1 gives 0, 2 gives 1, and 3 or more gives 2. The range
        // check below also covers a list with too few sprites.
        int index = score >= 3 ? 2 : score - 1;  // 0 and below (never finished): no stars
        contentIcon->sprite =
            index >= 0 && index < static_cast<int>(stars.size()) ? stars[index] : d->blankSprite;
    }
    if (contentText) {
        contentText->SetText("");
        contentText->Object().SetActive(false);
    }
}

void UI_Levelmap_Area::SetContent_Gifts() {
    GiftManager* gifts = ui_levelMap ? ui_levelMap->Gifts() : nullptr;
    int level = _levelData ? _levelData->Level : -1;
    int total = gifts ? gifts->GetRewardCount(level, QuestType::None) : 0;
    // A missing gift manager counts as a total of 0, so past this check gifts is known to be set.
    // With 2 of 5 gifts won, the label then reads 2/5.
    if (total <= 0) {
        if (contentText) contentText->Object().SetActive(false);
        return;
    }
    int won = gifts->GetUnlockedCount(level, QuestType::None);
    if (GameplayData* d = Data(); d && contentIcon) contentIcon->sprite = d->LevelMap_Content_Gifts;
    if (contentText) {
        contentText->SetText(std::to_string(won) + "/" + std::to_string(total));
        contentText->Object().SetActive(true);
    }
}
