#pragma once
// The scene's one dialogue service: the queue of robots' lines and the panels they show in. A reset
// (every run start, every switch between hub and level, the loading screen) ends the running dialogue,
// gives the pip back the flight state a held line took from it, and closes the panels at once.
#include <string>
#include <vector>

#include "flight/pip/FlightControlled.h"
#include "platform/LocalizedTerm.h"
#include "platform/SceneComponent.h"
#include "quests/dialogue/DialogueContent.h"

ENUM(PanelType, UI, Ingame)

class DialogueManager : public SceneComponent {
public:
    static void Describe(Type<DialogueManager>& type);

    /// The pip's flight state to give back after a line that held it.
    FlightControlled::Flight_States _preDialogDisableCharacterControl =
        FlightControlled::Flight_States::flight;
    std::vector<DialogueContentElement> dialogueQue;  // head first
    std::string _lastName;                            // speaker of the last line shown
    DialogueContentElement _activeDialogueElement;    // the line showing, or the last one shown
    bool _hasActiveContent = false;                   // a step is speaking; a kill forgets it
    LocalizedTerm _activeString;                      // empty between lines
    /// Replaced by the item holders at each quest set-up; the sprite names feed "[random]".
    std::vector<int> StageQuestSprites;
    std::vector<std::string> StageQuestSpriteNames;
    PanelType _PanelType = PanelType::UI;
    Vec3 _elementPosition{0};
    bool disableDialog = false;  // when on, every new line ends and closes the dialogue
    bool _keepUpdatingPanelPosition = false;

    void ResetDialogueManager();
    /// Stops the showing and its panel follow-up, empties the queue and gives the pip back its flight
    /// state when the showing line held it. The active line and term stay as they were.
    void KillDialogue();
    /// Hides both panels at once.
    void CloseDialogPanel();

private:
    RoutineHandle _showDialog, _updatePanelPosition;
};
