/*
 * Routes the town's panel requests and switches camera panning with them. OnCreate finds the
 * shared confirm panel and info bar, which UnlockPanel also reads through the static references,
 * and OnStart closes both and finds the pan component. Opening a panel turns panning off first;
 * CloseInfoPanel, CancelPanel, CloseDebugPanel and a message turn it on again.
 */
#include "hub/towns/lineup/UIManager.h"

#include "hub/towns/lineup/CharacterInfoPanel.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "hub/towns/lineup/UnlockPanel.h"
#include "platform/CameraRig2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/UIAnimation.h"

void UIManager::Describe(Type<UIManager>& type) {
    type.FIELD(ConfirmPanel).FIELD(CharacterInfoPanel).FIELD(DebugPanel).FIELD(unlockPanel).FIELD(CameraPan);
    type.FIELD(cameraPanZoom).FIELD(_confirmPanel).FIELD(_characterInfoPanel);
    type.ACTION(OpenCharacterInfo).ACTION(CloseCharacterInfo).ACTION(OpenDebugPanel).ACTION(CloseDebugPanel);
    type.ACTION(CloseInfoPanel).ACTION(CancelPanel).ACTION(DisplayConfirmMessage).ACTION(SetCameraPan);
}

void UIManager::OnCreate() {
    _confirmPanel = ModalConfirmPanel::Instance();
    // The info bar is the one on the controller's info-bar object; set before the controller starts.
    if (SceneObject* bar = CharacterInfoPanel.Get())
        _characterInfoPanel = bar->GetComponentInChildren<::CharacterInfoPanel>(true);
    // Falls back to a search when the object is unset or holds no such component. The leading ::
    // names the type, since inside this class the plain name is the field.
    if (!_characterInfoPanel) _characterInfoPanel = FindAnyOfType<::CharacterInfoPanel>(true);
}

void UIManager::OnStart() {
    if (ModalConfirmPanel* confirm = _confirmPanel.Get()) confirm->Close();
    if (::CharacterInfoPanel* bar = _characterInfoPanel.Get()) bar->CloseMenu();
    if (CameraRig2D* rig = CameraRig2D::Instance()) cameraPanZoom = rig->GetComponent<CameraPanZoom>();
    if (!cameraPanZoom) cameraPanZoom = FindAnyOfType<CameraPanZoom>(true);
}

void UIManager::SetCameraPan(bool on) {
    CameraPanZoom* panZoom = cameraPanZoom.Get();
    // Without a pan component CameraPan keeps its value, so here the flag changes only together
    // with the component.
    if (!panZoom) return;
    CameraPan = on;
    panZoom->SetEnabled(on);
}

void UIManager::OpenCharacterInfo(Ref<CharacterTown> character) {
    SetCameraPan(false);
    // The object is switched on before the bar is filled and slid in.
    if (SceneObject* bar = CharacterInfoPanel.Get()) bar->SetActive(true);
    if (::CharacterInfoPanel* info = _characterInfoPanel.Get()) info->OpenInfoBar(character);
}

void UIManager::CloseCharacterInfo() {
    // Panning stays as it is here; CloseInfoPanel and CancelPanel turn it on.
    if (::CharacterInfoPanel* info = _characterInfoPanel.Get()) info->CloseMenu();
}

void UIManager::CloseInfoPanel() { SetCameraPan(true); }
void UIManager::CancelPanel() { SetCameraPan(true); }

void UIManager::OpenDebugPanel() {
    SetCameraPan(false);
    if (SceneObject* panel = DebugPanel.Get())
        if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true)) animator->OpenUIPanel(panel, 2000.0f);
}

void UIManager::CloseDebugPanel() {
    SetCameraPan(true);
    if (SceneObject* panel = DebugPanel.Get())
        if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true))
            animator->CloseUIPanel(panel, Vec2(0, -1), true, false, 2000.0f);
}

void UIManager::DisplayConfirmMessage(std::string message) {
    SetCameraPan(true);
    // Looked up again when the reference taken at creation is empty.
    ModalConfirmPanel* confirm = _confirmPanel ? _confirmPanel.Get() : ModalConfirmPanel::Instance();
    if (confirm) confirm->NewChoice(EventButtonDetails{"Close", nullptr, {}, {}}, message);
}
