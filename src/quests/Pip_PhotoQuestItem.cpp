/*
 * Decides by screen position whether a photo takes the item. The scene calls CheckVisability,
 * which hands a visible item to TriggeredByPlayer; the base class asks the holder what it counts
 * for.
 */
#include "quests/Pip_PhotoQuestItem.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

void Pip_PhotoQuestItem::Describe(Type<Pip_PhotoQuestItem>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(_BeenPhotographed).ACTION(CheckVisability);
}

void Pip_PhotoQuestItem::SetupItem(QuestItem_Holder* holder) {
    if (_isSetup) return;
    Pip_QuestItem::SetupItem(holder);
    _BeenPhotographed = false;
}

void Pip_PhotoQuestItem::CheckVisability() {
    if (_BeenPhotographed) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.9) counts while (0.5, 1.0),
    // on the edge, does not.
    const Vec3 view = camera->WorldToViewportPoint(Object().Position());
    if (view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1)
        TriggeredByPlayer();
    else
        Log::Info("Not in view!");
}

void Pip_PhotoQuestItem::TriggeredByPlayer() {
    Pip_QuestItem::TriggeredByPlayer();
    _BeenPhotographed = true;
}
