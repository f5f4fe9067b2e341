#pragma once
// Which content files name which sprites. The sprites one file names (a level, a screen, a rig) are
// drawn together, so the pack step keeps them on one page where it can: a sprite from another page
// in the middle of a sorting layer breaks the batch around it.
#include <string>
#include <vector>

/// Reads every .yaml below `contentDir` (the art's own settings aside) for words `<atlas>/<name>`
/// and writes, for each of `atlases`, `<outDir>/<atlas>.uses`: one line per file that names a sprite
/// of it, `<file>: <name> <name> ...`, in a fixed order. A .uses file is only written when its text
/// changes, so an atlas is packed again only when what names its sprites has changed. Comments are
/// not read.
void WriteSpriteUses(const std::string& contentDir, const std::vector<std::string>& atlases,
                     const std::string& outDir);

/// The names on each line of a .uses file. An empty path gives none.
std::vector<std::vector<std::string>> ReadSpriteUses(const std::string& path);
