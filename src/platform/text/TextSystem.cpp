#include "platform/text/TextSystem.h"

#include <filesystem>

#include "platform/LocalizedText.h"
#include "platform/Resources.h"
#include "platform/RichTextLabel.h"
#include "platform/TermTable.h"

void RegisterTextTypes() {
    RegisterComponent<TextLabel>("TextLabel");
    RegisterComponent<RichTextLabel>("RichTextLabel");
    RegisterComponent<LocalizedText>("LocalizedText");
}

TextSystem::TextSystem(std::string language) {
    TermTable::Current().Clear();
    // Content without texts (a test's throw-away folder) simply has none.
    if (std::filesystem::exists(Resources::ContentRoot() + "/text/" + language + ".yaml"))
        TermTable::LoadLanguage(Resources::ContentRoot(), language);
}
