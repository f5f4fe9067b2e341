/*
 * Arms itself at each quest start and raises onEnableTriggered for the first photo that qualifies.
 * The quest's start event leads to EnableStartState, which clears the found flag, raises
 * onDisableTriggered and listens to photo mode. CheckValidPhoto then judges after each photo, and
 * a match passes through EnableObject to DelayedInvoke, at once or after the effect has played.
 * Both subscriptions end when the component is disabled.
 */
#include "ui/photo/EnableOnPhoto.h"

#include "core/game/GameManager.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/photo/PhotoObject.h"

void EnableOnPhoto::Describe(Type<EnableOnPhoto>& type) {
    type.FIELD(isPhotoObject).FIELD(onlyLastPhoto).FIELD(photoRequirements).FIELD(_isFound);
    type.FIELD(photoObject).FIELD(_targetObject).FIELD(_effectObject);
    type.FIELD(onEnableTriggered).FIELD(onDisableTriggered);
    type.ACTION(EnableStartState).ACTION(CheckValidPhoto).ACTION(EnableObject).ACTION(DelayedInvoke);
    type.ACTION(DisableObject);
}

// Null while there is no game manager or it has no photo mode, so callers check before use.
PhotoModeManager* EnableOnPhoto::PhotoMode() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->photomanager.Get() : nullptr;
}

void EnableOnPhoto::OnCreate() {
    if (!photoObject) photoObject = GetComponent<PhotoObject>();
    if (!photoObject && isPhotoObject) photoObject = Object().AddComponent<PhotoObject>();
    if (!_targetObject) _targetObject = Object().GetComponentInChildren<Pickup_QuestItem>(false);
    PhotoModeManager::ActivateObject(_effectObject, false);
}

void EnableOnPhoto::OnStart() {
    if (Pip_QuestController* quests = Pip_QuestController::Instance())
        quests->OnQuestStart.Add(this, &EnableOnPhoto::EnableStartState);
}

void EnableOnPhoto::OnDisabled() {
    if (Pip_QuestController* quests = Pip_QuestController::Instance())
        quests->OnQuestStart.Remove(this, &EnableOnPhoto::EnableStartState);
    if (PhotoModeManager* photo = PhotoMode())
        photo->OnPhotoTaken.Remove(this, &EnableOnPhoto::CheckValidPhoto);
}

void EnableOnPhoto::EnableStartState() {
    _isFound = false;
    DisableObject();
    if (PhotoModeManager* photo = PhotoMode()) {
        // Quests can start repeatedly while this listens; removing first keeps one subscription,
        // so a photo is judged once.
        photo->OnPhotoTaken.Remove(this, &EnableOnPhoto::CheckValidPhoto);
        photo->OnPhotoTaken.Add(this, &EnableOnPhoto::CheckValidPhoto);
    }
}

void EnableOnPhoto::CheckValidPhoto() {
    if (_isFound) return;
    bool met = false;
    if (isPhotoObject) {
        PhotoObject* own = photoObject.Get();
        // Visibility is asked of the object now, when the event arrives, not looked up in the
        // stored photo.
        met = own && own->IsVisibleInPhoto();
    } else if (PhotoModeManager* photo = PhotoMode(); photo && !photo->PhotoLibrary.empty()) {
        if (onlyLastPhoto) {
            // New photos enter the album at the front, so front() is the one just taken.
            met = photo->PhotoLibrary.front().HasRequirements(photoRequirements);
        } else {
            for (const PhotoContents& shot : photo->PhotoLibrary)
                if (shot.HasRequirements(photoRequirements)) {
                    met = true;
                    break;
                }
        }
    }
    if (!met) return;
    // Set before the effect starts, so another photo taken during its one-second wait cannot
    // trigger a second time.
    _isFound = true;
    EnableObject();
}

void EnableOnPhoto::EnableObject() {
    if (Pickup_QuestItem* target = _targetObject.Get()) {
        DeliveryFX(nullptr, target->Object().Position());
        // The effect's jump and growth take half a second; the event follows one second after they
        // start, and then the effect is hidden.
        CallLater("DelayedInvoke", 1);
        return;
    }
    DelayedInvoke();
}

void EnableOnPhoto::DeliveryFX(const Sprite*, Vec3 location) {
    SceneObject* effect = _effectObject.Get();
    if (!effect) return;
    PhotoModeManager::ActivateObject(_effectObject, true);
    Tween(*effect).Jump(location, 5, 1, 0.5f);
    Tween(*effect).Scale(10, 0.5f);
}

void EnableOnPhoto::DelayedInvoke() {
    onEnableTriggered.Raise();
    PhotoModeManager::ActivateObject(_effectObject, false);
}

void EnableOnPhoto::DisableObject() { onDisableTriggered.Raise(); }
