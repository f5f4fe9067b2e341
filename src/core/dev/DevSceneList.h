#pragma once
// The development scenes the start menu offers, in order: one line each in a data file, so that a new
// scene is listed by adding its line.
//
//   type: DevSceneList
//   scenes:
//     - {scene: dev/StageCards, title: Stage cards, about: The card after a run, in every form}
#include <string>
#include <vector>

#include "platform/Resources.h"

struct DevSceneEntry {
    static void Describe(Type<DevSceneEntry>& type) { type.FIELD(scene).FIELD(title).FIELD(about); }
    std::string scene;  // under content/scenes, e.g. "dev/StageCards"
    std::string title;
    std::string about;  // one short line under the title
};

class DevSceneList : public DataAsset {
public:
    static void Describe(Type<DevSceneList>& type) { type.FIELD(scenes); }
    std::vector<DevSceneEntry> scenes;
};
