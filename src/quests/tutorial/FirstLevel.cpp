/*
 * Sets the shared tutorial progress to 0 when the component starts.
 */
#include "quests/tutorial/FirstLevel.h"

#include "core/save/SaveLoad.h"

void FirstLevel::OnStart() { SaveLoad::_tutProgress = 0; }
