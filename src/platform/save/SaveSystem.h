#pragma once
// Brings the save store into the app's frame: a new app starts from what is on disk in its save
// folder, and what the game changed is in place on disk at the end of each frame, on pause and on
// quit, after the components' own pause and quit callbacks have saved. A frame does not wait for the
// disk itself: that is synced on a thread of its own, and waited for on pause and on quit.
#include <string>

#include "platform/App.h"

class SaveSystem : public AppSystem {
public:
    /// `folder` empty: the folder given to SaveStore::SetFolder, else the user's data folder.
    explicit SaveSystem(std::string folder);
    void EndFrame() override;
    void AppPaused(bool paused) override;
    void Quit() override;
};
