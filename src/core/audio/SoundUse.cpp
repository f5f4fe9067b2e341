/*
 * Finds unused sound identifiers by searching text, without compiling code or loading the game's
 * assets. SoundsPlayedNowhere first gathers the names used in the code tree, then splits the
 * content's yaml files into words, setting catalogues aside as a map from identifier to clips. An
 * identifier counts as played when its name is in either set, or when one of its clips is among
 * the content words. Matches are of whole words and exact in case.
 */
#include "core/audio/SoundUse.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/DataNode.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as empty text and so adds no names.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The slash keeps a clip path such as "audio/hit_1" in one piece, so it can be compared with a
// catalogue's clip. The cast is needed because isalnum is undefined for negative char values.
bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/'; }

/// The words of a yaml text (letters, digits, `_` and `/`), leaving out comments: a `#` at the start
/// of a line or after a blank; a colour in quotes ("#7ee0ff") is no comment.
void AddWords(const std::string& text, std::set<std::string>& words) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.resize(i);
                break;
            }
        // Splits what is left of the line: "clip: audio/hit_1" gives "clip" and "audio/hit_1".
        // Keys are collected along with values.
        for (size_t i = 0; i < line.size();) {
            if (!WordChar(line[i])) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < line.size() && WordChar(line[end])) ++end;
            words.insert(line.substr(i, end - i));
            i = end;
        }
    }
}

/// Every `SFXenums::<id>` the text names.
void AddCodeNames(const std::string& text, std::set<std::string>& names) {
    static const std::string prefix = "SFXenums::";
    // Comments and string literals are searched too, so a name mentioned there counts as used.
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        // Moving past the prefix gives the start of the name and also ensures that the next search
        // makes progress.
        at += prefix.size();
        size_t end = at;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        names.insert(text.substr(at, end - at));
    }
}

/// The clips of each identifier in a sounds catalogue's text; nothing for any other data.
bool AddCatalogClips(const fs::path& file, std::map<std::string, std::vector<std::string>>& clips) {
    DataNode node = DataNode::ParseFile(file.string(), file.filename().string());
    const DataNode* type = node.IsMap() ? node.Find("type") : nullptr;
    if (!type || type->Text() != "SoundsCatalog") return false;
    if (const DataNode* sources = node.Find("Sources"); sources && sources->IsList())
        for (const DataNode& entry : sources->Items()) {
            const DataNode* tag = entry.IsMap() ? entry.Find("sfxTag") : nullptr;
            const DataNode* list = entry.IsMap() ? entry.Find("Sources") : nullptr;
            if (!tag || !list || !list->IsList()) continue;
            // Entries that share a tag add to one list, so a clip of any of them can stand for the
            // identifier.
            for (const DataNode& clip : list->Items())
                if (clip.IsScalar()) clips[tag->Text()].push_back(clip.Text());
        }
    return true;
}
}  // namespace

std::vector<SFXenums> SoundsPlayedNowhere(const std::string& contentRoot, const std::string& codeRoot) {
    std::set<std::string> code, words;
    std::map<std::string, std::vector<std::string>> clips;
    std::error_code ec;
    // With the error code, a root that cannot be opened ends the loop at once instead of throwing.
    for (auto it = fs::recursive_directory_iterator(codeRoot, ec); !ec && it != fs::end(it); ++it) {
        const fs::path& path = it->path();
        if (it->is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h"))
            AddCodeNames(ReadAll(path), code);
    }
    for (auto it = fs::recursive_directory_iterator(contentRoot, ec); !ec && it != fs::end(it); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
        const std::string text = ReadAll(it->path());
        // The text search spares most files the parse. A file that merely mentions the word is
        // refused by AddCatalogClips and read as ordinary content; a real catalogue must not reach
        // AddWords, or its own tags would count as uses.
        if (text.find("SoundsCatalog") != std::string::npos && AddCatalogClips(it->path(), clips)) continue;
        AddWords(text, words);
    }
    std::vector<SFXenums> nowhere;
    // Walks the identifiers as consecutive values from 0, so SFXCount has to keep up with the
    // enum.
    for (int i = 0; i < SFXCount; ++i) {
        const auto id = static_cast<SFXenums>(i);
        if (id == SFXenums::none) continue;
        const std::string name = EnumName(id);
        if (code.contains(name) || words.contains(name)) continue;
        bool clipPlayed = false;
        // An identifier without clips gets an empty list here and stays unplayed. A clip shared by
        // two identifiers counts for both.
        for (const std::string& clip : clips[name]) clipPlayed = clipPlayed || words.contains(clip);
        if (!clipPlayed) nowhere.push_back(id);
    }
    return nowhere;
}
