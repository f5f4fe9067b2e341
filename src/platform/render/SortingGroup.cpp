/*
 * Construction and destruction both advance one counter, letting callers notice changes.
 */
#include "platform/SortingGroup.h"

namespace {
uint32_t generation = 0;
}

SortingGroup::SortingGroup() { ++generation; }
SortingGroup::~SortingGroup() { ++generation; }
uint32_t SortingGroup::Generation() { return generation; }
