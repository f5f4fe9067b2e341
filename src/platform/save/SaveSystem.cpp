#include "platform/save/SaveSystem.h"

#include "platform/SaveStore.h"
#include "platform/save/SaveFolder.h"

SaveSystem::SaveSystem(std::string folder) { SaveFolder::Current().Reopen(std::move(folder)); }

void SaveSystem::EndFrame() { SaveStore::Flush(); }

void SaveSystem::AppPaused(bool) { SaveStore::Flush(); }

void SaveSystem::Quit() { SaveStore::Flush(); }
