#pragma once
// Runs every tween of an app. The frame loop calls Update once a frame, after the routines; tweens
// advance in the order they were made, so of two tweens on one value the later one wins.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/tween/TweenNode.h"

class TweenHandle;

class TweenSystem {
public:
    /// The new system serves Tween(...) calls while it lives; the one before comes back after it.
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The system that new tweens join. Throws std::logic_error when there is none.
    static TweenSystem& Current();
    static TweenSystem* CurrentOrNull();

    /// `gameSeconds` follow the time scale, `realSeconds` do not.
    void Update(float gameSeconds, float realSeconds);

    /// Kills the running tweens and sequences that drive `key`; with `complete` they first jump to
    /// their end and raise their completion (endless ones stay where they are). Returns how many.
    int Kill(uint64_t key, bool complete = false);
    int Kill(const TweenTarget& target, bool complete = false) { return Kill(target.key, complete); }
    /// Makes the tweens of `key` jump to their end and finish; endless ones run on.
    int Complete(uint64_t key);
    int KillById(uint64_t id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(uint64_t key);
    int Play(uint64_t key);
    bool HasTweens(uint64_t key) const;
    /// Running tweens and sequences, not counting the tweens inside sequences.
    int ActiveCount() const;

    /// Tweens made from now on follow real time instead of game time. A tween may still choose.
    void SetIgnoreTimeScaleByDefault(bool ignore) { _ignoreTimeScaleByDefault = ignore; }
    bool IgnoreTimeScaleByDefault() const { return _ignoreTimeScaleByDefault; }

    /// Shakes draw from their own seeded generator, so a seed gives the same shakes.
    void Seed(uint64_t seed);
    /// Uniform in [0, 1).
    float Random();

    /// Ids given as names are hashed to numbers; never 0.
    static uint64_t HashId(std::string_view name);

    // For handles, sequences and builders.
    TweenHandle Add(std::unique_ptr<TweenNode> node);
    TweenNode* Find(const TweenHandle& handle) const;
    TweenHandle HandleOf(const TweenNode& node) const;
    /// Ends `node`. `quietly`: no callbacks at all, because the owner is gone.
    void KillNode(TweenNode& node, bool complete, bool quietly = false);
    void CompleteNode(TweenNode& node);
    /// A setting changed: a tween shown early is taken back and shown again if it still may be.
    void Reconsider(TweenNode& node);
    /// Takes `child` off the running list for a sequence. False, with a warning, when it cannot go.
    bool Adopt(TweenNode& parent, TweenNode& child);

private:
    struct Slot {
        std::unique_ptr<TweenNode> node;
        uint64_t serial = 0;
    };
    // Keeps nodes allocated while any callback may still be running inside one of them.
    class Busy {
    public:
        explicit Busy(TweenSystem& system) : _system(system) { ++_system._depth; }
        ~Busy();

    private:
        TweenSystem& _system;
    };

    void Finish(TweenNode& node);
    void Fault(TweenNode& node, const std::exception& e);
    void RaiseKillInside(TweenNode& node);
    void Free(TweenNode& node);
    void Sweep();
    template <class Match>
    int ForEachRunning(Match match, const std::function<void(TweenNode&)>& action);

    std::vector<Slot> _slots{1};  // slot 0 is never used, so an empty handle finds nothing
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _running;  // top-level slots in the order they were made
    std::vector<TweenNode*> _matched;
    int _depth = 0;
    bool _needsSweep = false;
    bool _ignoreTimeScaleByDefault = false;
    uint64_t _random = 0x9e3779b97f4a7c15ull;
    TweenSystem* _previous = nullptr;
};
