/*
 * Puts malloc-backed versions of the global operator new and delete in the program and counts as
 * they allocate. Both basic forms of new pass through Counted, which raises a total shared by all
 * threads and a second one for the calling thread. A thread that has switched tracing on also
 * stores its call stack in a fixed table, which Traces later turns into text and empties. Under
 * the address sanitizer the operators are left out, so both counts stay at zero.
 */
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
thread_local uint64_t t_allocations = 0;

constexpr int kDepth = 24;
constexpr size_t kStacks = 4096;
struct Stack {
    void* frames[kDepth];
    int depth;
};
Stack g_stacks[kStacks];
size_t g_stackCount = 0;
thread_local bool t_tracing = false;

void Counted() {
    // Relaxed order is enough: the number guards no other data, and callers compare two readings
    // of it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    // Once the table's 4096 places are taken, allocations are still counted but their stacks are
    // dropped.
    if (t_tracing && g_stackCount < kStacks) {
        t_tracing = false;  // backtrace may allocate the first time
        Stack& s = g_stacks[g_stackCount++];
        s.depth = backtrace(s.frames, kDepth);
        t_tracing = true;
    }
}
}  // namespace

namespace AllocationCounter {
#ifdef __SANITIZE_ADDRESS__
bool Counting() { return false; }
#else
bool Counting() { return true; }
#endif
uint64_t Count() { return g_allocations.load(std::memory_order_relaxed); }
uint64_t ThisThread() { return t_allocations; }

void Trace(bool on) {
    if (on) {
        // The first backtrace may load a library and allocate, so it is made here, before the flag
        // goes up, to keep that out of the traces.
        void* warm[2];
        backtrace(warm, 2);
    }
    t_tracing = on;
}

std::vector<std::string> Traces() {
    bool was = t_tracing;
    // The strings built below allocate too. With tracing left on they would add stacks to the
    // table while the loop walks it.
    t_tracing = false;
    std::vector<std::string> out;
    // This program is named by its running image, which a rebuild during a long run leaves alone.
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&Counted), &self);
    const std::string program = "/proc/" + std::to_string(getpid()) + "/exe";
    for (size_t i = 0; i < g_stackCount; ++i) {
        std::string line;
        // Skip the counter and operator new themselves; addresses are offsets into their object
        // file, for addr2line.
        for (int f = 2; f < g_stacks[i].depth; ++f) {
            Dl_info info{};
            char text[64];
            if (dladdr(g_stacks[i].frames[f], &info) && info.dli_fbase) {
                // A frame at 0x7f0000001a30 in an object loaded at 0x7f0000000000 is written as
                // 0x1a30.
                std::snprintf(text, sizeof text, "%p",
                              reinterpret_cast<void*>(static_cast<char*>(g_stacks[i].frames[f]) -
                                                      static_cast<char*>(info.dli_fbase)));
                const char* object = info.dli_fbase == self.dli_fbase ? program.c_str()
                                     : info.dli_fname                 ? info.dli_fname
                                                                      : "?";
                line += std::string(" ") + object + ":" + text;
            } else {
                std::snprintf(text, sizeof text, " ?:%p", g_stacks[i].frames[f]);
                line += text;
            }
        }
        out.push_back(line);
    }
    g_stackCount = 0;
    t_tracing = was;
    return out;
}
}  // namespace AllocationCounter

#ifndef __SANITIZE_ADDRESS__
// Every form of operator new ends in these two; the aligned and array forms forward to them.
void* operator new(std::size_t size) {
    Counted();
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
