/*
 * Keeps the tweens in numbered slots, moves the running ones on each Update, and ends them by
 * handle, target or id. Handles pair a slot with a serial, so a slot can be used again without an
 * old handle reaching its new tween. Ending a tween only marks it killed; its memory goes in
 * Sweep, which waits until the outermost Busy scope closes, so callbacks may add and kill tweens
 * while lists are being walked. Tweens inside a sequence leave the running list and are driven and
 * freed through their sequence.
 */
#include "platform/animation/tween/TweenSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/animation/tween/TweenHandle.h"

namespace {
TweenSystem* g_current = nullptr;
// Serials are never reused, not even by a later system, so an old handle can never find a new tween.
uint64_t g_nextSerial = 1;
}  // namespace

TweenSystem::TweenSystem() : _previous(g_current) {
    g_current = this;
    _running.reserve(64);
    _matched.reserve(16);
    // The first tweens of a level in flight find their slots.
    _slots.reserve(64);
    _freeSlots.reserve(64);
}

TweenSystem::~TweenSystem() {
    // Systems nest: the one that was current before this one takes over again.
    if (g_current == this) g_current = _previous;
}

TweenSystem& TweenSystem::Current() {
    if (!g_current) throw std::logic_error("a tween was made with no tween system running");
    return *g_current;
}

TweenSystem* TweenSystem::CurrentOrNull() { return g_current; }

TweenSystem::Busy::~Busy() {
    // Only the outermost scope sweeps, because an outer loop or call may still hold a pointer to a
    // killed node.
    if (--_system._depth == 0 && _system._needsSweep) _system.Sweep();
}

// An xorshift state of zero would stay zero for good, so a zero seed is replaced.
void TweenSystem::Seed(uint64_t seed) { _random = seed ? seed : 0x9e3779b97f4a7c15ull; }

float TweenSystem::Random() {
    // xorshift64*: small, fast and the same on every platform.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    // The shift keeps the top 24 bits, as many as a float holds exactly, so the result runs from 0
    // up to but not including 1.
    return static_cast<float>((_random * 0x2545f4914f6cdd1dull) >> 40) / static_cast<float>(1 << 24);
}

uint64_t TweenSystem::HashId(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001b3ull;
    // 0 stands for no id, and KillById ignores it, so a name must not hash to it.
    return hash ? hash : 1;
}

TweenHandle TweenSystem::Add(std::unique_ptr<TweenNode> node) {
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        // Room for every slot to be free at once, so that freeing one never allocates.
        if (_freeSlots.capacity() < _slots.capacity()) _freeSlots.reserve(_slots.capacity());
    }
    node->_slot = slot;
    TweenNode& added = *node;
    _slots[slot] = {std::move(node), g_nextSerial++};
    _running.push_back(slot);
    TweenHandle handle(slot, _slots[slot].serial);
    // Comes last, when the node has its slot and serial and can be found by handle.
    added.ApplyEarly();
    return handle;
}

TweenNode* TweenSystem::Find(const TweenHandle& handle) const {
    // A default-made handle carries slot 0, so that slot is never looked up.
    if (handle._slot == 0 || handle._slot >= _slots.size()) return nullptr;
    const Slot& slot = _slots[handle._slot];
    if (slot.serial != handle._serial || !slot.node || slot.node->_killed) return nullptr;
    return slot.node.get();
}

TweenHandle TweenSystem::HandleOf(const TweenNode& node) const {
    return TweenHandle(node._slot, _slots[node._slot].serial);
}

void TweenSystem::Update(float gameSeconds, float realSeconds) {
    Busy busy(*this);
    // By index: callbacks may add tweens, which then get their first (timeless) update this pass.
    for (size_t i = 0; i < _running.size(); ++i) {
        TweenNode* node = _slots[_running[i]].node.get();
        if (!node || node->_killed || node->_nested) continue;
        if (!node->Alive()) {
            KillNode(*node, false, true);
            continue;
        }
        if (node->paused) continue;
        // With a frame of 0.02 seconds and a time scale of 2, a new tween moves 0 on its first
        // update and 0.04 on the next.
        double step =
            node->_fresh ? 0.0 : (node->ignoreTimeScale ? realSeconds : gameSeconds) * node->timeScale;
        node->_fresh = false;
        try {
            if (!node->_begun) node->Prepare();
            // A negative frame time counts as 0, so the clock cannot run a tween backwards.
            node->SetTime(node->_position + std::max(step, 0.0));
        } catch (const std::exception& e) {
            Fault(*node, e);
            continue;
        }
        if (node->_completed && !node->_killed) Finish(*node);
    }
}

void TweenSystem::Fault(TweenNode& node, const std::exception& e) {
    // A getter or setter threw (its target half gone, say): the tween cannot go on, the game can.
    Log::Fault(node.Where(), fmt::format("{} in a tween", e.what()));
    // KillNode ignores a tween that is completing, so the flag must be cleared first.
    node._completing = false;
    KillNode(node, false, true);
}

void TweenSystem::Finish(TweenNode& node) {
    // Marked before onKill is raised, so a callback that kills the tween again finds it already
    // ended. The new version also stops a SetTime still under way once its callback returns.
    node._killed = true;
    ++node._version;
    _needsSweep = true;
    node.Raise(node.onKill, node._version);
    RaiseKillInside(node);
}

void TweenSystem::RaiseKillInside(TweenNode& node) {
    node.ForEachChild([this](TweenNode& child) {
        child.Raise(child.onKill, child._version);
        RaiseKillInside(child);
    });
}

// A quiet kill skips the jump to the end and all callbacks; it is used when a target or owner is
// gone or a tween has thrown.
void TweenSystem::KillNode(TweenNode& node, bool complete, bool quietly) {
    if (node._killed || node._nested || node._completing) return;
    Busy busy(*this);
    if (complete && !quietly && !node.Endless()) CompleteNode(node);
    if (node._killed) return;  // completing it already ended it
    if (quietly) {
        node._killed = true;
        ++node._version;
        _needsSweep = true;
        return;
    }
    // Also reached after a completion that stopped short because a callback moved the tween.
    Finish(node);
}

void TweenSystem::CompleteNode(TweenNode& node) {
    if (node._killed || node._nested || node._completing || node.Endless()) return;
    Busy busy(*this);
    if (!node.Alive()) {
        KillNode(node, false, true);
        return;
    }
    // Until the end is reached, a kill from one of the callbacks on the way is ignored; Finish
    // then ends the tween once.
    node._completing = true;
    try {
        if (!node._begun) node.Prepare();
        node.SetTime(node.Total());
        // A speed-based tween learns its length as it starts: the end may lie further on.
        if (!node._completed && !node._killed && !node.Endless()) node.SetTime(node.Total());
    } catch (const std::exception& e) {
        Fault(node, e);
        return;
    }
    node._completing = false;
    if (node._completed && !node._killed) Finish(node);
}

void TweenSystem::Reconsider(TweenNode& node) {
    // Once onStart has been raised the end is shown for real and is no longer taken back.
    if (!node.AppliedEarly() || node.Started()) return;
    node.TakeBackEarly();
    node.ApplyEarly();
}

bool TweenSystem::Adopt(TweenNode& parent, TweenNode& child) {
    if (&parent == &child || child._nested || child._killed || child.Started()) {
        Log::Warning("a tween that already runs, or belongs to a sequence, cannot join another");
        return false;
    }
    // The sequence decides when the child shows its value, so an end shown early must go first.
    child.TakeBackEarly();
    if (child.Endless()) {
        Log::Warning("an endless tween inside a sequence plays once");
        child.loops = 1;
    }
    if (child.speedBased) {
        Log::Warning("a tween inside a sequence cannot be speed-based; its speed is read as seconds");
        child.speedBased = false;
    }
    child._nested = true;
    _needsSweep = true;  // off the running list at the next sweep
    // Inside an update or kill the sweep is left to the outermost Busy.
    if (_depth == 0) Sweep();
    return true;
}

void TweenSystem::Free(TweenNode& node) {
    // Children go first, while the sequence can still list them; each has a slot of its own to
    // give back.
    node.ForEachChild([this](TweenNode& child) { Free(child); });
    Slot& slot = _slots[node._slot];
    _freeSlots.push_back(node._slot);
    // Serials start at 1, so no tween's handle matches a freed slot.
    slot.serial = 0;
    slot.node.reset();
}

void TweenSystem::Sweep() {
    _needsSweep = false;
    size_t kept = 0;
    for (uint32_t slot : _running) {
        TweenNode* node = _slots[slot].node.get();
        // Freeing a sequence earlier in this pass may already have emptied the slot of one of its
        // children.
        if (!node) continue;
        if (node->_killed) {
            Free(*node);
            continue;
        }
        if (node->_nested) continue;  // now owned by its sequence
        // Packs the list in place and keeps its order: slots 3, 5, 7 with 5 killed become 3, 7.
        _running[kept++] = slot;
    }
    _running.resize(kept);
}

template <class Match>
int TweenSystem::ForEachRunning(Match match, const std::function<void(TweenNode&)>& action) {
    Busy busy(*this);
    // Matched first and acted on after, since the actions raise callbacks that may add or kill
    // tweens, or kill by target again: each call works on its own stretch at the end of the list.
    const size_t base = _matched.size();
    for (uint32_t slot : _running) {
        TweenNode* node = _slots[slot].node.get();
        if (node && !node->_killed && !node->_nested && match(*node)) _matched.push_back(node);
    }
    const size_t end = _matched.size();
    int count = 0;
    // Walked by index because a nested call may grow the list and move its storage; the Busy scope
    // keeps the nodes themselves in memory.
    for (size_t i = base; i < end; ++i) {
        TweenNode* node = _matched[i];
        // An earlier action's callback may have killed this one, and it is then not counted.
        if (node->_killed) continue;
        action(*node);
        ++count;
    }
    _matched.resize(base);
    return count;
}

int TweenSystem::Kill(uint64_t key, bool complete) {
    // Key 0 means no target and matches nothing.
    if (key == 0) return 0;
    return ForEachRunning([key](const TweenNode& n) { return n.Drives(key); },
                          [this, complete](TweenNode& n) { KillNode(n, complete); });
}

int TweenSystem::Complete(uint64_t key) {
    if (key == 0) return 0;
    // Endless tweens are left out here so that the count does not include them.
    return ForEachRunning([key](const TweenNode& n) { return n.Drives(key) && !n.Endless(); },
                          [this](TweenNode& n) { CompleteNode(n); });
}

int TweenSystem::KillById(uint64_t id, bool complete) {
    if (id == 0) return 0;
    return ForEachRunning([id](const TweenNode& n) { return n.id == id; },
                          [this, complete](TweenNode& n) { KillNode(n, complete); });
}

int TweenSystem::KillById(std::string_view id, bool complete) { return KillById(HashId(id), complete); }

int TweenSystem::KillAll(bool complete) {
    return ForEachRunning([](const TweenNode&) { return true; },
                          [this, complete](TweenNode& n) { KillNode(n, complete); });
}

int TweenSystem::Pause(uint64_t key) {
    if (key == 0) return 0;
    return ForEachRunning([key](const TweenNode& n) { return n.Drives(key); },
                          [](TweenNode& n) { n.paused = true; });
}

int TweenSystem::Play(uint64_t key) {
    if (key == 0) return 0;
    return ForEachRunning([key](const TweenNode& n) { return n.Drives(key); },
                          [](TweenNode& n) { n.paused = false; });
}

bool TweenSystem::HasTweens(uint64_t key) const {
    if (key == 0) return false;
    for (uint32_t slot : _running) {
        const TweenNode* node = _slots[slot].node.get();
        if (node && !node->_killed && !node->_nested && node->Drives(key)) return true;
    }
    return false;
}

// A sequence counts as one, whatever it holds, and tweens killed but not yet swept are left out.
int TweenSystem::ActiveCount() const {
    int count = 0;
    for (uint32_t slot : _running) {
        const TweenNode* node = _slots[slot].node.get();
        if (node && !node->_killed && !node->_nested) ++count;
    }
    return count;
}
