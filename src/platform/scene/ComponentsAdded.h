#pragma once
// How many components have been put on objects (added, built from content or cloned): a list made
// from objects' components (those that hear OnShown, say) looks again only when this has moved on.
#include <cstdint>

uint64_t ComponentsAdded();
void NoteComponentAdded();
