/*
 * Searches the whole album for a photo that meets the wanted tags and then advances the listener's
 * dialogue by one step. PhotoObjectFound does the search when called; the run's reset event clears
 * its state through ResetConditions.
 */
#include "ui/photo/FindPhotoObject.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "quests/dialogue/DialogueListener.h"
#include "ui/photo/PhotoModeManager.h"

void FindPhotoObject::Describe(Type<FindPhotoObject>& type) {
    type.FIELD(_PhotoManager).FIELD(_Listener).FIELD(_objectSendToDialog).FIELD(propertyRequirements);
    type.FIELD(isActive).ACTION(ResetConditions).ACTION(PhotoObjectFound);
}

void FindPhotoObject::OnCreate() {
    if (GameManager* run = GameManager::gameManager.Get(); run && !_PhotoManager)
        _PhotoManager = run->photomanager;
    if (!_Listener) _Listener = GetComponent<DialogueListener>();
}

void FindPhotoObject::OnStart() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // Removing before adding keeps a single subscription even if this runs again.
        globals->OnResetEvent.Remove(this, &FindPhotoObject::ResetConditions);
        globals->OnResetEvent.Add(this, &FindPhotoObject::ResetConditions);
    }
}

void FindPhotoObject::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &FindPhotoObject::ResetConditions);
}

void FindPhotoObject::ResetConditions() {
    // A reset leaves the search switched off, although the field starts as true: isActive must be
    // set again before a photo counts.
    isActive = false;
    _objectSendToDialog = false;
}

void FindPhotoObject::PhotoObjectFound() {
    if (!isActive || _objectSendToDialog) return;
    // The game manager may have been absent at creation, so the lookup is tried again here.
    if (!_PhotoManager)
        if (GameManager* run = GameManager::gameManager.Get()) _PhotoManager = run->photomanager;
    PhotoModeManager* photo = _PhotoManager.Get();
    if (!photo) return;
    for (const PhotoContents& shot : photo->PhotoLibrary)
        if (shot.HasRequirements(propertyRequirements)) {
            // Marked before the dialogue moves, so a call that comes back here during that step
            // returns at once.
            _objectSendToDialog = true;
            if (DialogueListener* robot = _Listener.Get()) robot->IncreaseDialogProgress();
            return;
        }
}
