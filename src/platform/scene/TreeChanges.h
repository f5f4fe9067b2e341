#pragma once
// How many times any object has been made, destroyed, renamed or moved to another place in the tree
// of objects (a new parent, or kept across loads): a lookup by name may keep what it found while this
// stays the same.
#include <cstdint>

uint64_t TreeChanges();
