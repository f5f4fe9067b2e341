/*
 * Asks glibc's allocator to release free heap pages; elsewhere does nothing.
 */
#include "platform/host/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
