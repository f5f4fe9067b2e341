/*
 * Scans content files for words of the form atlas/name and writes, per atlas, which file names
 * which sprites; ReadSpriteUses turns such a file back into groups. Words splits the text without
 * parsing YAML, so a name counts wherever it stands outside a comment. The matches gather in
 * nested sorted containers, which removes duplicates and makes the output independent of the order
 * in which the directory is walked. That stable text is what lets an unchanged file be left
 * untouched.
 */
#include "SpriteUses.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "SpriteImage.h"

namespace fs = std::filesystem;

namespace {

// The characters SpriteRecord::IsPlainName accepts. The two must agree, or a valid sprite name
// would be cut in pieces here.
bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '/';
}

// Every word of name characters outside comments; a comment starts at a '#' that begins the line or
// follows a space, as in YAML.
std::vector<std::string> Words(std::istream& in) {
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::string word;
        // Runs one step past the end, where a made-up space closes a word that reaches the end of
        // the line.
        for (size_t i = 0; i <= line.size(); ++i) {
            char c = i < line.size() ? line[i] : ' ';
            // getline has removed the real newline, so '\n' is free to mark the start of a
            // comment. It ends the current word like any other separator and then ends the line. A
            // '#' inside text, as in a#b, merely separates two words.
            if (c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) c = '\n';
            if (NameCharacter(c)) {
                word += c;
                continue;
            }
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is emptied before reuse.
            word.clear();
            if (c == '\n') break;
        }
    }
    return words;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void WriteSpriteUses(const std::string& contentDir, const std::vector<std::string>& atlases,
                     const std::string& outDir) {
    std::set<std::string> known(atlases.begin(), atlases.end());
    // atlas -> file -> names
    std::map<std::string, std::map<std::string, std::set<std::string>>> uses;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        std::string relative = fs::relative(entry.path(), contentDir).generic_string();
        // The art folder's YAML is settings for the atlases, not use of their sprites.
        if (relative.starts_with("art/")) continue;
        files.push_back(entry.path());
    }
    for (const fs::path& path : files) {
        std::string relative = fs::relative(path, contentDir).generic_string();
        std::ifstream file(path);
        for (std::string& word : Words(file)) {
            // A sentence's full stop is not part of the name before it.
            while (!word.empty() && word.back() == '.') word.pop_back();
            // Splits at the first slash, since sprite names may contain more: props/trees/oak
            // gives atlas props and sprite trees/oak. Words whose first part is not a known atlas,
            // such as other paths, are dropped.
            size_t slash = word.find('/');
            if (slash == std::string::npos || slash + 1 >= word.size()) continue;
            std::string atlas = word.substr(0, slash);
            if (known.contains(atlas)) uses[atlas][relative].insert(word.substr(slash + 1));
        }
    }
    fs::create_directories(outDir);
    for (const std::string& atlas : atlases) {
        std::string text;
        // An atlas that no file names gets an empty entry here and so an empty .uses file, not a
        // missing one.
        for (const auto& [file, names] : uses[atlas]) {
            text += file + ":";
            for (const std::string& name : names) text += " " + name;
            text += "\n";
        }
        fs::path path = fs::path(outDir) / (atlas + ".uses");
        // The existence test matters because ReadWhole returns an empty string for a missing file,
        // which would equal the text of an unused atlas and leave its file unwritten.
        if (fs::exists(path) && ReadWhole(path) == text) continue;
        fs::path temporary = path;
        temporary += ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) throw ImageError(temporary.string() + ": cannot be written");
        }
        fs::rename(temporary, path);
    }
}

std::vector<std::vector<std::string>> ReadSpriteUses(const std::string& path) {
    std::vector<std::vector<std::string>> groups;
    if (path.empty()) return groups;
    std::ifstream file(path);
    if (!file) throw ImageError(path + ": cannot be read");
    std::string line;
    while (std::getline(file, line)) {
        // The file name before the colon is dropped. Sprite names contain no spaces, so splitting
        // on them is enough: \"levels/one.yaml: oak trees/fir\" gives the group oak, trees/fir.
        size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        std::istringstream names(line.substr(colon + 2));
        std::vector<std::string> group;
        for (std::string name; names >> name;) group.push_back(name);
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}
