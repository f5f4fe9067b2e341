/*
 * Switches its object off on entry, without looking at the volume.
 */
#include "scripting/switches/QuestTriggerDisabler.h"

#include "platform/SceneObject.h"

void QuestTriggerDisabler::OnVolumeEnter(TriggerVolume&) { Object().SetActive(false); }
