#pragma once
// Text's part in the app: its component types, and the term table of the language shown, read afresh
// for every app so that each starts from the content as it is on disk.
#include <string>

#include "platform/App.h"

void RegisterTextTypes();

class TextSystem : public AppSystem {
public:
    explicit TextSystem(std::string language = "en");
    ~TextSystem() override;
};
