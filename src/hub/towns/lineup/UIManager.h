#pragma once
// The line-up town's own UI controller (not the main scene's state machine): opens and closes the info
// bar, the debug panel and messages, and stops the player's pan and zoom of the town while a panel
// wants the touches.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CameraPanZoom;
class CharacterInfoPanel;
class CharacterTown;
class ModalConfirmPanel;
class UnlockPanel;

class UIManager : public SceneComponent {
public:
    static void Describe(Type<UIManager>& type);

    void OpenCharacterInfo(Ref<CharacterTown> character);
    void CloseCharacterInfo();
    void OpenDebugPanel();
    void CloseDebugPanel();
    void CloseInfoPanel();
    void CancelPanel();
    /// A message with one "Close" button.
    void DisplayConfirmMessage(std::string message);
    void SetCameraPan(bool on);

    Ref<SceneObject> ConfirmPanel;
    /// Its CharacterInfoPanel is the info bar this controller reaches.
    Ref<SceneObject> CharacterInfoPanel;
    Ref<SceneObject> DebugPanel;
    Ref<::UnlockPanel> unlockPanel;
    bool CameraPan = true;
    Ref<CameraPanZoom> cameraPanZoom;  // on the camera rig, found at start
    static inline Ref<ModalConfirmPanel> _confirmPanel;
    static inline Ref<::CharacterInfoPanel> _characterInfoPanel;

private:
    void OnCreate() override;
    void OnStart() override;
};
