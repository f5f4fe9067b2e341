/*
 * Keeps a list of boxes and, on each update, compares the overlapping pairs found now with those
 * of the update before, to tell a listener what began, lasts or ended. Volumes and pairs stay
 * sorted by id, so lookups can use binary search and the comparison is a single merge. Pairs cut
 * short by a switch-off or a removal wait in _ended for the next update.
 */
#include "platform/physics/TriggerVolumes.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
bool Finite(const Bounds& b) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i])) return false;
    return true;
}

// Boxes that merely touch count as overlapping, since the comparisons include equality.
bool Overlap(const Bounds& x, const Bounds& y) {
    Vec3 xl = x.Min(), xh = x.Max(), yl = y.Min(), yh = y.Max();
    return xl.x <= yh.x && yl.x <= xh.x && xl.y <= yh.y && yl.y <= xh.y && xl.z <= yh.z && yl.z <= xh.z;
}

template <class P, class Q>
bool Before(const P& p, const Q& q) {
    return p.a != q.a ? p.a < q.a : p.b < q.b;
}
}  // namespace

TriggerVolumes::Id TriggerVolumes::Add(const Bounds& box, bool trigger, uint64_t userData) {
    Volume volume{_nextId++, box, trigger, true, true, userData};
    if (!Finite(box)) {
        Log::Fault("trigger volumes", "refused a non-finite box");
        volume.placed = false;
    }
    _volumes.push_back(volume);
    return volume.id;
}

TriggerVolumes::Volume* TriggerVolumes::Find(Id id) {
    auto it = std::lower_bound(_volumes.begin(), _volumes.end(), id,
                               [](const Volume& v, Id key) { return v.id < key; });
    return it != _volumes.end() && it->id == id ? &*it : nullptr;
}

void TriggerVolumes::Move(Id id, const Bounds& box) {
    Volume* volume = Find(id);
    if (!volume) return;
    if (!Finite(box)) {
        Log::Fault("trigger volumes", "refused a non-finite box");
        // The last good box stays in use, and a volume that was never placed stays out of the
        // tests.
        return;
    }
    volume->box = box;
    volume->placed = true;
}

void TriggerVolumes::SetEnabled(Id id, bool enabled) {
    if (Volume* volume = Find(id)) {
        volume->enabled = enabled;
        if (!enabled) EndPairsOf(id);
    }
}

void TriggerVolumes::SetTrigger(Id id, bool trigger) {
    if (Volume* volume = Find(id)) volume->trigger = trigger;
}

void TriggerVolumes::Remove(Id id) {
    EndPairsOf(id);
    std::erase_if(_volumes, [id](const Volume& v) { return v.id == id; });
}

void TriggerVolumes::EndPairsOf(Id id) {
    std::erase_if(_pairs, [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        // Only a pair marked as reported is owed an End; the copy carries the user data, which is
        // needed after the volume itself is gone.
        if (p.reported) _ended.push_back(p);
        return true;
    });
}

void TriggerVolumes::Update(Listener* listener) {
    _pairsNow.clear();
    for (size_t i = 0; i < _volumes.size(); ++i) {
        const Volume& x = _volumes[i];
        if (!x.enabled || !x.placed) continue;
        for (size_t j = i + 1; j < _volumes.size(); ++j) {
            const Volume& y = _volumes[j];
            if (!y.enabled || !y.placed || !(x.trigger || y.trigger)) continue;
            if (Overlap(x.box, y.box)) _pairsNow.push_back({x.id, y.id, x.userData, y.userData, false});
        }
    }
    // Ids grow in the order added and the scan is in that order, so _pairsNow is sorted already.
    // The changes are listed first and told after, so a handler may add, move or remove volumes.
    _events.clear();
    for (const Pair& p : _ended) _events.push_back({ContactPhase::End, p});
    _ended.clear();
    size_t i = 0, j = 0;
    // With (1,2) and (1,3) before and (1,3) and (2,3) now, (1,2) ends, (1,3) stays and (2,3)
    // begins.
    while (i < _pairs.size() || j < _pairsNow.size()) {
        if (j == _pairsNow.size() || (i < _pairs.size() && Before(_pairs[i], _pairsNow[j]))) {
            if (_pairs[i].reported) _events.push_back({ContactPhase::End, _pairs[i]});
            ++i;
        } else if (i == _pairs.size() || Before(_pairsNow[j], _pairs[i])) {
            _events.push_back({ContactPhase::Begin, _pairsNow[j++]});
        } else {
            // The new entry inherits the mark, so an End is still owed after any number of Stays.
            _pairsNow[j].reported = _pairs[i].reported;
            _events.push_back({_pairs[i].reported ? ContactPhase::Stay : ContactPhase::Begin, _pairsNow[j]});
            ++i;
            ++j;
        }
    }
    // Swapped before the handlers run, so that a removal made by a handler finds the current pairs
    // and can queue their End.
    _pairs.swap(_pairsNow);
    for (const Event& e : _events) {
        if (e.phase != ContactPhase::End) {
            // Switched off or removed by an earlier handler: its End is owed instead.
            const Volume* x = Find(e.pair.a);
            const Volume* y = Find(e.pair.b);
            if (!x || !y || !x->enabled || !y->enabled) continue;
            // Both volumes may be enabled and the pair still gone, when a handler switched one off
            // and on again; if they still overlap, the pair begins anew at the next update.
            auto it = std::lower_bound(_pairs.begin(), _pairs.end(), e.pair, Before<Pair, Pair>);
            if (it == _pairs.end() || it->a != e.pair.a || it->b != e.pair.b) continue;
            it->reported = true;
        }
        if (listener) listener->OnVolumeOverlap(e.phase, e.pair.aData, e.pair.bData);
    }
}
