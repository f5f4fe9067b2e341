#pragma once
// Content files parsed once for the rest of the program: with this on, DataNode::ParseFile keeps each
// file's parse and gives a copy of it when the file is read again with the same text. For the driver,
// whose relaunches and repeated levels read the same content many times; off by default, as the game
// reads most files once and would only hold the parses in memory.
namespace ParsedFiles {
/// On from now; off forgets what was kept.
void Keep(bool keep);
}  // namespace ParsedFiles
