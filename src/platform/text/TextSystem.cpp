#include "platform/text/TextSystem.h"

#include <filesystem>

#include "platform/ContentCheck.h"
#include "platform/LocalizedText.h"
#include "platform/Resources.h"
#include "platform/RichTextLabel.h"
#include "platform/TermTable.h"
#include "platform/text/GlyphTexture.h"
#include "platform/text/RichTextMarkup.h"

void RegisterTextTypes() {
    RegisterComponent<RichTextLabel>("RichTextLabel");
    RegisterComponent<LocalizedText>("LocalizedText");
    ContentCheck::Add("texts", [](std::vector<std::string>& problems) {
        MarkupText markup;
        for (const std::string& language : Resources::List("text", ".yaml")) {
            TermTable table;
            table.LoadFile(Resources::ContentRoot() + "/text/" + language + ".yaml");
            problems.insert(problems.end(), table.Problems().begin(), table.Problems().end());
            table.ForEach([&](const std::string& key, const std::string& text, const std::string& where) {
                ParseMarkup(text, markup);
                if (markup.rejectedTags > 0)
                    problems.push_back(fmt::format("{}: in '{}', {} is not markup and would show as text",
                                                   where, key, markup.firstRejectedTag));
            });
        }
    });
}

TextSystem::TextSystem(std::string language) {
    TermTable::Current().Clear();
    // Content without texts (a test's throw-away folder) simply has none.
    if (std::filesystem::exists(Resources::ContentRoot() + "/text/" + language + ".yaml"))
        TermTable::LoadLanguage(Resources::ContentRoot(), language);
}

// The GPU copy of the glyphs goes with the app, while its drawing context is still there.
TextSystem::~TextSystem() { GlyphTexture::Release(); }
