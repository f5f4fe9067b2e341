#pragma once
// Memory the game has freed stays with the process until the allocator is asked to give it back:
// blocks freed in the middle of the heap (a scene's objects, the image reader's rows) keep their pages.

/// Gives the system back the pages of memory that is free in the heap. Takes a millisecond or two on
/// a heap of a hundred mebibytes, so it is asked for only after a change of scenes has settled.
void GiveBackFreedMemory();
