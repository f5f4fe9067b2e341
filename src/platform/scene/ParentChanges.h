#pragma once
// How many times any object has changed its parent: a cache of what sits above an object (its
// sorting group, say) looks again only when this has moved on.
#include <cstdint>

uint32_t ParentChanges();
