/*
 * Keeps a robot's photo task off from the start and after each reset until AddPhotoObjectTo turns
 * it on. Turning it on hooks the finder's PhotoObjectFound to photo mode's OnPhotoTaken;
 * ResetConditions takes that hook off, clears both isActive flags and registers itself for the
 * next reset. OnDisabled removes both hooks, so neither event calls into a disabled task.
 */
#include "ui/photo/PhotoObjectActivation.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "quests/dialogue/DialogueListener.h"
#include "ui/core/UI_Manager.h"
#include "ui/photo/FindPhotoObject.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/photo/PhotoObject.h"

namespace {
// Null when no run or no photo manager exists; callers then skip the photo hooks and still do the
// rest.
PhotoModeManager* PhotoMode() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->photomanager.Get() : nullptr;
}
}  // namespace

void PhotoObjectActivation::Describe(Type<PhotoObjectActivation>& type) {
    type.FIELD(_Listener)
        .FIELD(_PhotoFinder)
        .FIELD(photoObject)
        .ACTION(ResetConditions)
        .ACTION(AddPhotoObjectTo);
}

void PhotoObjectActivation::OnCreate() {
    if (!_Listener) _Listener = GetComponent<DialogueListener>();
    if (!_PhotoFinder) _PhotoFinder = GetComponent<FindPhotoObject>();
    if (!photoObject) photoObject = GetComponent<PhotoObject>();
}

void PhotoObjectActivation::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &PhotoObjectActivation::ResetConditions);
    if (PhotoModeManager* photo = PhotoMode(); photo && _PhotoFinder)
        photo->OnPhotoTaken.Remove(_PhotoFinder.Get(), &FindPhotoObject::PhotoObjectFound);
}

void PhotoObjectActivation::ResetConditions() {
    FindPhotoObject* finder = _PhotoFinder.Get();
    if (PhotoModeManager* photo = PhotoMode(); photo && finder)
        photo->OnPhotoTaken.Remove(finder, &FindPhotoObject::PhotoObjectFound);
    if (finder) finder->isActive = false;
    if (PhotoObject* own = photoObject.Get()) own->isActive = false;
    // Removing before adding leaves one registration, although this method runs both from OnStart
    // and from the very event it registers for.
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &PhotoObjectActivation::ResetConditions);
        globals->OnResetEvent.Add(this, &PhotoObjectActivation::ResetConditions);
    }
}

// The own flag is set before GetAllPhotoObjectsInScene because photo mode looks at isActive when
// it collects; set later, the robot would be missing from photos until the next collection.
// Without a finder the robot still becomes photographable, but dialogue and camera button stay as
// they are.
void PhotoObjectActivation::AddPhotoObjectTo() {
    if (PhotoObject* own = photoObject.Get()) own->isActive = true;
    FindPhotoObject* finder = _PhotoFinder.Get();
    PhotoModeManager* photo = PhotoMode();
    if (photo && finder) {
        // Held once, however often the task is switched on.
        photo->OnPhotoTaken.Remove(finder, &FindPhotoObject::PhotoObjectFound);
        photo->OnPhotoTaken.Add(finder, &FindPhotoObject::PhotoObjectFound);
    }
    if (photo) photo->GetAllPhotoObjectsInScene();
    if (!finder) return;
    finder->isActive = true;
    DialogueListener* robot = _Listener.Get();
    // Only dialogue step 2 moves on; at another step the message is logged, yet the finder stays
    // hooked and the camera button still appears.
    if (robot && robot->DCurrent == 2)
        robot->IncreaseDialogProgress();
    else
        Log::Info("Could not attach FindPhoto script!");
    if (UI_Manager* ui = UI_Manager::Instance())
        if (Button* camera = ui->UI_CameraButton.Get()) camera->Object().SetActive(true);
}
