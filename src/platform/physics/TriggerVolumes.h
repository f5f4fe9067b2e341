#pragma once
// 3D trigger volumes as plain axis-aligned boxes; the game has only a handful, so every pair is tested.
// A pair counts when at least one of the two is a trigger; it is reported as it begins, on every update
// while it lasts, and when it ends (also when a volume is switched off or removed).
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/PhysicsEvents.h"

class TriggerVolumes {
public:
    using Id = uint32_t;

    class Listener {
    public:
        virtual ~Listener() = default;
        /// Once per pair, `self` being the volume added first; the owner tells both sides.
        virtual void OnVolumeOverlap(ContactPhase phase, uint64_t selfData, uint64_t otherData) = 0;
    };

    /// Non-finite boxes are refused with a fault (the volume then stays empty until moved).
    Id Add(const Bounds& box, bool trigger, uint64_t userData);
    void Move(Id id, const Bounds& box);
    void SetEnabled(Id id, bool enabled);
    void SetTrigger(Id id, bool trigger);
    void Remove(Id id);
    int Count() const { return static_cast<int>(_volumes.size()); }

    /// Works out the overlaps now and reports the changes and stays; `listener` may be null.
    void Update(Listener* listener);

private:
    struct Volume {
        Id id;
        Bounds box;
        bool trigger, enabled, placed;
        uint64_t userData;
    };
    struct Pair {
        Id a, b;
        uint64_t aData, bData;
        bool reported;  // its Begin has gone out
    };
    struct Event {
        ContactPhase phase;
        Pair pair;
    };
    Volume* Find(Id id);
    void EndPairsOf(Id id);

    std::vector<Volume> _volumes;  // in the order added
    std::vector<Pair> _pairs, _pairsNow, _ended;
    std::vector<Event> _events;
    Id _nextId = 1;
};
