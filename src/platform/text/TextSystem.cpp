#include "platform/text/TextSystem.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/ContentCheck.h"
#include "platform/LocalizedText.h"
#include "platform/Resources.h"
#include "platform/RichTextLabel.h"
#include "platform/TermTable.h"
#include "platform/text/FontFamily.h"
#include "platform/text/GlyphTexture.h"
#include "platform/text/RichTextMarkup.h"
#include "platform/text/TermsRead.h"

void RegisterTextTypes() {
    RegisterComponent<RichTextLabel>("RichTextLabel");
    RegisterComponent<LocalizedText>("LocalizedText");
    ContentCheck::Add("texts", [](std::vector<std::string>& problems) {
        MarkupText markup;
        std::vector<std::pair<std::string, std::string>> read = std::move(TermsReadByContent());
        TermsReadByContent().clear();
        std::sort(read.begin(), read.end());
        read.erase(std::unique(read.begin(), read.end()), read.end());
        for (const std::string& language : Resources::List("text", ".yaml")) {
            TermTable table;
            table.LoadFile(Resources::ContentRoot() + "/text/" + language + ".yaml");
            problems.insert(problems.end(), table.Problems().begin(), table.Problems().end());
            // Every key the scenes, templates and data name has a text in every language.
            for (const auto& [key, where] : read) {
                std::optional<std::string_view> text = table.Find(key);
                if (!text || text->empty())
                    problems.push_back(
                        fmt::format("{}: the term '{}' has no text in text/{}.yaml", where, key, language));
            }
            table.ForEach([&](const std::string& key, const std::string& text, const std::string& where) {
                ParseMarkup(text, markup);
                if (markup.rejectedTags > 0)
                    problems.push_back(fmt::format("{}: in '{}', {} is not markup and would show as text",
                                                   where, key, markup.firstRejectedTag));
            });
        }
    });
}

namespace {
/// The printable Latin letters, digits and signs, the commonest first: the order they are made ahead.
const std::u32string& AheadOrder() {
    static const std::u32string order = [] {
        std::u32string s = U"etaoinsrhldcumfpgwybvkxjqzETAOINSRHLDCUMFPGWYBVKXJQZ0123456789 .,!?'-:";
        for (char32_t c = U' '; c <= U'~'; ++c)
            if (s.find(c) == std::u32string::npos) s += c;
        return s;
    }();
    return order;
}
}  // namespace

TextSystem::TextSystem(std::string language) {
    // Where the app draws and reads its art ahead, the glyphs are rendered ahead on workers from the
    // start, so that neither the first texts nor the frames making them ahead wait for them here.
    const AppOptions& options = App::Current().Options();
    if (options.graphics && options.readArtAhead)
        if (FontFamily* family = FontFamily::Default()) family->RenderAhead(AheadOrder());
    TermTable::Current().Clear();
    // Content without texts (a test's throw-away folder) simply has none.
    if (std::filesystem::exists(Resources::ContentRoot() + "/text/" + language + ".yaml"))
        TermTable::LoadLanguage(Resources::ContentRoot(), language);
}

// The GPU copy of the glyphs goes with the app, while its drawing context is still there.
TextSystem::~TextSystem() { GlyphTexture::Release(); }

void TextSystem::EndFrame() {
    const int kGlyphs = 2 * int(AheadOrder().size());
    GlyphTexture::EndFrame();
    if (_warmed >= kGlyphs || !App::Current().Options().graphics || !App::Current().drawEnabled) return;
    FontFamily* family = FontFamily::Default();
    if (!family) {
        _warmed = kGlyphs;
        return;
    }
    auto start = std::chrono::steady_clock::now();
    do {
        // One still being rendered ahead waits for a later frame, not for its worker.
        if (!family->Face(_warmed % 2 == 1).TakeReady(AheadOrder()[size_t(_warmed / 2)])) break;
        ++_warmed;
    } while (_warmed < kGlyphs &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kWarmSeconds);
}
