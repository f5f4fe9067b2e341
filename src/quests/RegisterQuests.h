#pragma once
// Registers the quest, quest item and dialogue types.
void RegisterQuests();
