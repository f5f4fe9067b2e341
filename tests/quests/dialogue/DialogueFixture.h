/*
 * Builds a level from YAML text for tests of talking robots and gives them typed pointers to its
 * parts. OpenLevel writes the term table and the gameplay data, makes the app anew, opens the
 * scene and then looks up the service, the panels, the pip and the robot. A test hands in the
 * robot's steps as text, drives the robot or the service through the pointers, and reads the
 * outcome from the service or the panels. Line makes a finished line for tests that feed the
 * service without asking the robot.
 */
#pragma once
// A small level with the dialogue service, both panels, a pip and one robot, over the game's types and
// a term table of the test's own. Any fault logged during a test fails it.
#include <string>

#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "platform/CanvasText.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/dialogue/DialogueManager.h"
#include "ui/UiFixture.h"
#include "ui/core/UI_Manager.h"
#include "ui/dialogue/DialoguePanel.h"

// The objects belong to the scene, and the pointers here only borrow them. Opening a level again
// replaces the app and fills the pointers anew, so a copy taken from an earlier level must not be
// used after that.
class DialogueFixture : public UiFixture {
protected:
    /// Opens the level; `robot` is the robot's DialogueListener body (YAML flow map entries), `more`
    /// further components of the robot and then further objects, as YAML lines.
    void OpenLevel(const std::string& terms, const std::string& robot = "DContent: [{Type: Conversation}]",
                   const std::string& more = "") {
        // Both files must be written before MakeApp below, since the app reads the texts when it
        // is made.
        Write("text/en.yaml", terms);
        Write("data/GameplayData.yaml", "type: GameplayData\ntalkspeed: 0.3\ntalkExtraTime: 1.5\n");
        app.reset();
        MakeApp(RegisterGameTypes);  // again, to read the texts
        // `robot` is pasted into an open flow map whose closing brace is added here, so it must be
        // plain entries parted by commas. `more` follows directly under Ben: lines indented by
        // four spaces become components of Ben, and lines indented by two start new objects.
        Open(R"(objects:
  - name: Globals
    Globals: {dialogManager: /Dialogue, player: /Pip, gameplayData: GameplayData, _debugState: editor}
  - {name: Main Camera, at: [0, 0, -104], Camera: {fieldOfView: 60}}
  - name: Dialogue
    DialogueManager: {_UIDialoguePanel: /Canvas/Screen, _IngameDialoguePanel: /Bubble}
  - name: Pip
    at: [0, 0]
    FlightControlled: {flightState: Landed}
  - name: Canvas
    Canvas: {}
    children:
      - name: Screen
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 0], size: [-100, 300], position: [0, 200]}
        DialoguePanel: {_Frame: Frame, _Text: Frame/Text, _Name: Frame/Name, _UIBG: Frame/Back, _PanelType: UI}
        children:
          - name: Frame
            LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            children:
              - {name: Back, LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}, CanvasImage: {}}
              - {name: Name, LayoutRect: {size: [400, 60]}, CanvasText: {}}
              - {name: Text, LayoutRect: {size: [1400, 200]}, CanvasText: {fontSize: 40}}
  - name: Bubble
    Canvas: {space: World, referenceSize: [800, 300], worldScale: 0.05}
    DialoguePanel: {_PanelType: Ingame, _Frame: Frame, _Text: Frame/Text, _UIBG: Frame/Back, dialogCorner: Frame/Back/Corner, _lr: Tail}
    children:
      - name: Frame
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        children:
          - name: Back
            LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            CanvasImage: {}
            children:
              - {name: Corner, LayoutRect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], size: [40, 40]}, CanvasImage: {}}
          - {name: Text, LayoutRect: {size: [700, 200]}, CanvasText: {fontSize: 48}}
      - {name: Tail, LineRenderer: {}}
  - name: Ben
    at: [20, 0]
    DialogueListener: {textContentID: "Ben/", _Name: Ben, m_TargetPosition: [24, 30, 0], )" +
             robot + "}\n" + more);
        // The scene gets two frames before its parts are looked up and handed to the test.
        Frames(2);
        // The manager may be a scene object of that name or be reached through Instance, and
        // either may be absent, so both are tried and tested for null. Both ways set the same
        // playing state.
        if (UI_Manager* ui = Get<UI_Manager>("UI_Manager")) ui->currentState = UIState::PlayPickup;
        if (UI_Manager* ui = UI_Manager::Instance()) ui->currentState = UIState::PlayPickup;
        dialogue = Get<DialogueManager>("Dialogue");
        screen = Get<DialoguePanel>("Canvas/Screen");
        bubble = Get<DialoguePanel>("Bubble");
        pip = Get<FlightControlled>("Pip");
        ben = Get<DialogueListener>("Ben");
    }

    /// A line of `kind` for term `key`, spoken from `point`.
    static DialogueContentElement Line(const std::string& key, TextType kind, Vec3 point = {10, 0, 0},
                                       const std::string& speaker = "Ben") {
        DialogueContentElement line;
        line._LocalizedString = LocalizedTerm(key);
        line.textType = kind;
        // Only a positive line has priority, as with the positive lines a robot sends itself.
        line.prio = kind == TextType::Positive;
        line.dposition = point;
        line.ownerName = speaker;
        line.colorTag = "<color=#e59a3c>";
        return line;
    }
    // Reads the screen panel alone; a line in the bubble doesn't show up here.
    std::string ScreenText() const { return screen->_Text->text; }

    // All of these are null until OpenLevel has run.
    DialogueManager* dialogue = nullptr;
    DialoguePanel* screen = nullptr;
    DialoguePanel* bubble = nullptr;
    FlightControlled* pip = nullptr;
    DialogueListener* ben = nullptr;
};
