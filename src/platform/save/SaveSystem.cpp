#include "platform/save/SaveSystem.h"

#include "platform/SaveStore.h"
#include "platform/save/SaveDisk.h"
#include "platform/save/SaveFolder.h"

SaveSystem::SaveSystem(std::string folder) { SaveFolder::Current().Reopen(std::move(folder)); }

void SaveSystem::EndFrame() { SaveStore::Flush(); }

// A game sent to the background may be ended without a word, and a quit ends it: both wait until the
// saves are on the disk itself, not only in place.
void SaveSystem::AppPaused(bool) {
    SaveStore::Flush();
    SaveDisk::FinishSyncs();
}

void SaveSystem::Quit() {
    SaveStore::Flush();
    SaveDisk::FinishSyncs();
}
