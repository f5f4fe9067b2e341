/*
 * Passes the pip's first entry on to the storm held by the GameManager, as a rise or as a calm.
 */
#include "flight/hazards/StormTrigger.h"

#include "core/game/GameManager.h"
#include "flight/hazards/Thunderstorm.h"
#include "platform/Collider2D.h"

void StormTrigger::Describe(Type<StormTrigger>& type) {
    type.FIELD(SetOn).FIELD(IgnoreLighting).FIELD(_isTriggered);
}

void StormTrigger::OnOverlapBegin(Collider2D& other) {
    if (_isTriggered || !other.HasTag("Player")) return;
    // Set before the storm is looked up, so an entry with no storm present uses the zone up too.
    _isTriggered = true;
    GameManager* run = GameManager::gameManager.Get();
    Thunderstorm* storm = run ? run->thunderStorm.Get() : nullptr;
    if (!storm) return;
    if (SetOn) {
        // The flag is only ever raised here; with IgnoreLighting off the storm keeps its present
        // setting.
        if (IgnoreLighting) storm->SetIgnoreLighting(true);
        storm->IncreaseStorm(true);
    } else {
        // The calm begins at once: no more strikes while the sky clears.
        storm->SetLightning(false);
        storm->DecreaseStorm(true);
    }
}
