/*
 * Drives the life of scene objects and their components, from creation through frame callbacks to
 * destruction, along with the coroutines and delayed calls they own. Sync compares a component's
 * switches with its live state and moves it in or out of the callback lists. RunStarts,
 * RunCallback, ResumeFrameRoutines and RunDelayedCalls do the recurring work, while DestroyPending
 * takes down what QueueDestroy marked. Component callbacks can switch off, start or destroy other
 * things halfway through a loop, so queues hold ids that are resolved again before use, and loops
 * work on indexes or detached lists.
 */
#include "platform/scene/SceneWorld.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/RecycledBlocks.h"

namespace {
SceneWorld* g_world = nullptr;
// The routine being resumed on this thread, set by Resume and null outside it.
// RoutineAwaiter::await_suspend finds here the record in which to store its wait.
thread_local RoutineRecord* t_current = nullptr;
// Frame times are floats summed into doubles; a wait is due when it is this close.
constexpr double kTimeSlack = 1e-5;

bool Skips(const SceneComponent* c, ComponentCallback which, const TypeInfo& type) {
    (void)c;
    // One bit per callback, shifted by the enum value: PhysicsStep is 2, so it tests mask 4.
    return type.callbacksSkipped & (1u << static_cast<int>(which));
}
}  // namespace

// ---- component lists ------------------------------------------------------------------------------

void ComponentList::Add(SceneComponent* c) {
    // The component remembers its own index in each list, with a negative number meaning absent.
    // That makes a second Add harmless and lets Remove work without a search.
    int& slot = c->_slots[static_cast<int>(_which)];
    if (slot >= 0) return;
    slot = static_cast<int>(_items.size());
    _items.push_back(c);
}

void ComponentList::Remove(SceneComponent* c) {
    int& slot = c->_slots[static_cast<int>(_which)];
    if (slot < 0) return;
    // The entry is blanked, not erased: erasing would shift later members under a running visit
    // and make their stored slots wrong.
    _items[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++_holes;
    if (!_visiting) Compact();
}

// Closes the gaps while keeping the order. With [A, null, C], C moves from index 2 to 1, its slot
// is rewritten to 1 and the list shrinks to two. It must not run during a visit, which walks by
// index.
void ComponentList::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i]) continue;
        _items[out] = _items[i];
        _items[out]->_slots[static_cast<int>(_which)] = static_cast<int>(out);
        ++out;
    }
    _items.resize(out);
    _holes = 0;
}

// ---- the world ------------------------------------------------------------------------------------

SceneWorld::SceneWorld() {
    g_world = this;
    // Room for the destructions of a busy frame, so that those in play allocate nothing.
    _doomed.reserve(64);
    _destroying.reserve(64);
    _destroyingTree.reserve(64);
    _delayed.reserve(16);
    _due.reserve(16);
    _freeRoutines.reserve(64);
}

SceneWorld::~SceneWorld() {
    // Close every scene with its callbacks, then forget whatever is left.
    for (auto& s : _scenes)
        while (!s->_roots.empty()) {
            // Detached from the list before its callbacks run, so the loop moves on and also picks
            // up roots that those callbacks add.
            auto root = std::move(s->_roots.back());
            s->_roots.pop_back();
            DestroyTreeNow(std::move(root));
        }
    if (_kept)
        while (!_kept->_roots.empty()) {
            auto root = std::move(_kept->_roots.back());
            _kept->_roots.pop_back();
            DestroyTreeNow(std::move(root));
        }
    // Routines started without an owner belong to no component, so destroying the trees did not
    // end them.
    for (uint32_t i = 0; i < _routines.size(); ++i)
        if (_routines[i].inUse) Release(i);
    _scenes.clear();
    _kept.reset();
    // Blocks until parses still under way have finished.
    for (auto& load : _loads)
        if (load.parsed.valid()) load.parsed.wait();
    // Cleared last, because the callbacks and frame destructors run above may still call Get or
    // TryGet.
    g_world = nullptr;
}

SceneWorld& SceneWorld::Get() {
    if (!g_world) throw std::logic_error("there is no app: scene objects need one");
    return *g_world;
}

SceneWorld* SceneWorld::TryGet() { return g_world; }

// Made on first use and held apart from _scenes, so Find does not see it and the unloading sweep
// in DestroyPending passes it by.
Scene& SceneWorld::KeptScene() {
    if (!_kept) {
        _kept.reset(new Scene("(kept)"));
        _kept->_kept = true;
    }
    return *_kept;
}

// A scene on its way out is passed over, so its name can already lead to another one.
Scene* SceneWorld::Find(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->_name == name && !s->_unloading) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneWorld::OpenScenes() const {
    std::vector<Scene*> out;
    OpenScenes(out);
    return out;
}

void SceneWorld::OpenScenes(std::vector<Scene*>& out) const {
    out.clear();
    for (const auto& s : _scenes)
        if (!s->_unloading) out.push_back(s.get());
    if (_kept) out.push_back(_kept.get());
}

int SceneWorld::ObjectCount() const {
    std::function<int(const SceneObject&)> count = [&](const SceneObject& o) {
        int n = 1;
        for (const auto& c : o.Children()) n += count(*c);
        return n;
    };
    int total = 0;
    for (Scene* s : OpenScenes())
        for (const auto& r : s->Roots()) total += count(*r);
    return total;
}

// ---- life of components ---------------------------------------------------------------------------

void SceneWorld::Guard(SceneComponent* c, const char* what, const std::function<void()>& call) {
    // A failing callback is logged against the component's path and the caller carries on with its
    // remaining steps. Only exceptions derived from std::exception are caught.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Fault(c->Path(), fmt::format("{} in {}", e.what(), what));
    }
}

void SceneWorld::Create(SceneComponent* c) {
    if (c->_created) return;
    // Set before the call, so a Sync from inside OnCreate cannot run it twice. A component whose
    // OnCreate throws still counts as created and gets OnDestroyed later.
    c->_created = true;
    Guard(c, "OnCreate", [c] { c->OnCreate(); });
}

// Acts only on a difference between the wanted and the actual state, so calling it again without a
// change does nothing. Being enabled is not enough: the object must be active in the hierarchy
// too.
void SceneWorld::Sync(SceneComponent* c) {
    bool shouldLive = c->_enabled && c->_object->_activeInHierarchy;
    if (shouldLive && !c->_live) {
        Create(c);
        // OnCreate may have switched the object off again.
        if (!(c->_enabled && c->_object->_activeInHierarchy) || c->_live) return;
        // The check above also returns when a nested Sync inside OnCreate has already made the
        // component live, which would otherwise give it OnEnabled twice.
        c->_live = true;
        const TypeInfo& type = *c->_type;
        for (auto which :
             {ComponentCallback::Frame, ComponentCallback::AfterFrame, ComponentCallback::PhysicsStep})
            if (!Skips(c, which, type)) List(which).Add(c);
        Guard(c, "OnEnabled", [c] { c->OnEnabled(); });
        // Switching off and on again before the next start pass queues the id twice; RunStarts
        // drops the second through _started.
        if (!c->_started) _toStart.push_back(c->Id());
    } else if (!shouldLive && c->_live) {
        Disable(c);
    }
}

void SceneWorld::Disable(SceneComponent* c) {
    if (!c->_live) return;
    // Cleared before anything else, so a Disable reached again from OnDisabled returns at once.
    c->_live = false;
    for (auto which :
         {ComponentCallback::Frame, ComponentCallback::AfterFrame, ComponentCallback::PhysicsStep})
        List(which).Remove(c);
    // Routines end here for good and are not resumed when the component is enabled again. Delayed
    // calls stay queued until their owner is destroyed.
    StopAllOf(c->Id());
    Guard(c, "OnDisabled", [c] { c->OnDisabled(); });
}

void SceneWorld::RunStarts() {
    // Components enabled during a start get theirs in the same pass.
    for (size_t i = 0; i < _toStart.size(); ++i) {
        auto* c = static_cast<SceneComponent*>(Referable::Resolve(_toStart[i]));
        // A component switched off before its start is dropped here with _started still false, so
        // Sync queues it again when it is next enabled.
        if (!c || c->_started || !c->_live) continue;
        c->_started = true;
        Guard(c, "OnStart", [c] { c->OnStart(); });
    }
    _toStart.clear();
}

void SceneWorld::RunCallback(ComponentCallback which) {
    const uint32_t bit = 1u << static_cast<int>(which);
    ComponentList& list = List(which);
    list.Visit([&](SceneComponent* c) {
        if (!c->_live) return;
        try {
            switch (which) {
                case ComponentCallback::Frame:
                    c->OnFrame();
                    break;
                case ComponentCallback::AfterFrame:
                    c->OnAfterFrame();
                    break;
                case ComponentCallback::PhysicsStep:
                    c->OnPhysicsStep();
                    break;
            }
        } catch (const std::exception& e) {
            static const char* names[] = {"OnFrame", "OnAfterFrame", "OnPhysicsStep"};
            Log::Fault(c->Path(), fmt::format("{} in {}", e.what(), names[static_cast<int>(which)]));
        }
        // The base version ran: this type does not use the callback.
        if (c->_type->callbacksSkipped & bit) list.Remove(c);
    });
}

// The whole subtree is marked at once, but only the top object's id is queued, since its children
// are destroyed with it.
void SceneWorld::QueueDestroy(SceneObject* o) {
    std::function<void(SceneObject*)> mark = [&](SceneObject* x) {
        x->_destroying = true;
        for (auto& child : x->_children) mark(child.get());
    };
    mark(o);
    _doomed.push_back(o->Id());
}

// Works in passes over the whole tree: collect, disable, OnDestroyed, then free. No OnDestroyed
// runs until every component found has been disabled, and the objects' memory stays until the end.
// Parents come before their children: a root with children A and B, where A holds C, is visited as
// root, A, C, B.
void SceneWorld::DestroyTreeNow(std::unique_ptr<SceneObject> object) {
    // The list of the last tree destroyed, for its room (an OnDestroyed that destroys more takes a
    // new one).
    std::vector<SceneObject*> all = std::move(_destroyingTree);
    all.clear();
    std::function<void(SceneObject*)> collect = [&](SceneObject* x) {
        all.push_back(x);
        x->_destroying = true;
        for (auto& child : x->_children) collect(child.get());
    };
    collect(object.get());
    for (SceneObject* x : all) {
        x->_activeInHierarchy = false;
        for (auto& c : x->_components) Disable(c.get());
    }
    for (SceneObject* x : all)
        for (auto& c : x->_components) {
            SceneComponent* comp = c.get();
            // A component that never became live may never have had OnCreate, and then gets no
            // OnDestroyed either.
            if (comp->_created) Guard(comp, "OnDestroyed", [comp] { comp->OnDestroyed(); });
            // Disable already stopped the routines, but OnDisabled or OnDestroyed may have started
            // new ones. These must go before the component does.
            StopAllOf(comp->Id());
            std::erase_if(_delayed, [&](const DelayedCall& d) { return d.owner == comp->Id(); });
        }
    all.clear();
    _destroyingTree = std::move(all);
    object.reset();
}

void SceneWorld::DestroyPending() {
    // Destroying may queue more (an OnDestroyed that destroys another object).
    while (!_doomed.empty()) {
        // The two lists trade places, so that both keep their room for the next destructions.
        std::vector<RefId> doomed = std::move(_destroying);
        doomed.clear();
        doomed.swap(_doomed);
        for (RefId id : doomed) {
            auto* o = static_cast<SceneObject*>(Referable::Resolve(id));
            // An object queued twice, or already destroyed along with its parent, no longer
            // resolves when its turn comes.
            if (!o) continue;
            auto& list = o->_parent ? o->_parent->_children : o->_scene->_roots;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == o) {
                    // Taken out of its parent's or scene's list before destruction, because the
                    // callbacks may change that list. The iterator is not used after the erase.
                    auto owned = std::move(*it);
                    list.erase(it);
                    DestroyTreeNow(std::move(owned));
                    break;
                }
        }
        _destroying = std::move(doomed);
    }
    for (auto it = _scenes.begin(); it != _scenes.end();) {
        Scene* s = it->get();
        if (!s->_unloading) {
            ++it;
            continue;
        }
        while (!s->_roots.empty()) {
            auto root = std::move(s->_roots.back());
            s->_roots.pop_back();
            DestroyTreeNow(std::move(root));
        }
        it = _scenes.erase(it);
    }
    // Runs after the unloading scenes are erased, and sets done and progress before raising the
    // event, so handlers see a finished operation.
    for (auto& op : _unloadOps) {
        op->_done = true;
        op->_progress = 1;
        op->completed.Raise();
    }
    _unloadOps.clear();
}

// ---- routines -------------------------------------------------------------------------------------

void* ResumableRoutine::promise_type::operator new(std::size_t size) {
    return SharedRecycledBlocks().Take(size);
}

void ResumableRoutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    SharedRecycledBlocks().Give(frame, size);
}

std::coroutine_handle<> ResumableRoutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished nested routine hands control straight to the one awaiting it, without deepening
    // the stack. The outermost has no continuation, so control returns to Resume.
    if (h.promise().continuation) return h.promise().continuation;
    return std::noop_coroutine();
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineRecord* r = t_current;
    if (!r) throw std::logic_error("a routine wait outside a started routine");
    // The innermost suspended coroutine, not the root: if a routine awaits another that waits two
    // seconds, the next Resume must continue in that inner one.
    r->leaf = h;
    r->wait = kind;
    r->frameSuspended = Time::frameCount;
    switch (kind) {
        case RoutineWait::Seconds:
            // Measured on the scaled clock: a wait of 2 begun at time 10 is due at 12. RealSeconds
            // does the same on the unscaled clock.
            r->wakeAt = Time::time + duration;
            break;
        case RoutineWait::RealSeconds:
            r->wakeAt = Time::unscaledTime + duration;
            break;
        default:
            r->wakeAt = 0;
            break;
    }
    r->condition = condition;
}

bool RoutineHandle::IsRunning() const {
    SceneWorld* w = SceneWorld::TryGet();
    return w && w->IsRunning(*this);
}

void RoutineHandle::Stop() {
    if (SceneWorld* w = SceneWorld::TryGet()) w->Stop(*this);
}

// Takes over the coroutine and runs it up to its first wait before returning. A routine without a
// frame gives an empty handle.
RoutineHandle SceneWorld::Start(SceneComponent* owner, ResumableRoutine routine) {
    auto root = routine.Release();
    if (!root) return {};
    uint32_t index;
    if (!_freeRoutines.empty()) {
        index = _freeRoutines.back();
        _freeRoutines.pop_back();
    } else {
        index = static_cast<uint32_t>(_routines.size());
        _routines.emplace_back();
        // Room to free every record, so that a routine ending in the middle of play never grows it.
        if (_freeRoutines.capacity() < _routines.size()) _freeRoutines.reserve(2 * _routines.size());
    }
    // The records live in a deque, whose growth at the end leaves references valid. Resume relies
    // on this when a routine starts another while its own record is in use.
    RoutineRecord& r = _routines[index];
    r.root = root;
    r.leaf = root;
    r.owner = owner ? owner->Id() : RefId{};
    r.inUse = true;
    r.running = false;
    r.stopped = false;
    r.condition = nullptr;
    // Built before Resume, because a routine that ends at once releases its record and raises the
    // generation. The caller then holds a handle that reads as not running.
    RoutineHandle handle{index, r.generation};
    Resume(index);
    return handle;
}

void SceneWorld::Resume(uint32_t index) {
    RoutineRecord& r = _routines[index];
    // A running routine can start another, which nests Resume; the outer record is put back
    // afterwards so that its later waits reach the right place.
    RoutineRecord* previous = t_current;
    t_current = &r;
    r.running = true;
    r.leaf.resume();
    r.running = false;
    t_current = previous;
    if (r.stopped || r.root.done()) {
        // An exception left in the promise is reported here, unless the routine was stopped, in
        // which case it is dropped.
        if (r.root.done() && r.root.promise().error && !r.stopped) {
            auto* owner = static_cast<SceneComponent*>(Referable::Resolve(r.owner));
            try {
                std::rethrow_exception(r.root.promise().error);
            } catch (const std::exception& e) {
                Log::Fault(owner ? owner->Path() : std::string("(routine)"),
                           fmt::format("{} in a routine", e.what()));
            }
        }
        Release(index);
    }
}

void SceneWorld::Release(uint32_t index) {
    RoutineRecord& r = _routines[index];
    if (!r.inUse) return;
    // Kept aside because the frame is destroyed last, when the record may already serve another
    // routine.
    auto root = r.root;
    r.inUse = false;
    r.root = {};
    r.leaf = {};
    r.condition = nullptr;
    // Makes old handles stale: one with index 3 and generation 1 no longer matches once the record
    // is at 2, even after the slot is reused.
    ++r.generation;
    _freeRoutines.push_back(index);
    // Destroying the frame runs the destructors of its locals, which may start or stop routines.
    if (root) root.destroy();
}

void SceneWorld::Stop(RoutineHandle handle) {
    if (handle.index >= _routines.size()) return;
    RoutineRecord& r = _routines[handle.index];
    if (!r.inUse || r.generation != handle.generation) return;
    if (r.running)
        r.stopped = true;  // it is on the stack: released when it next suspends
    else
        Release(handle.index);
}

bool SceneWorld::IsRunning(RoutineHandle handle) const {
    if (handle.index >= _routines.size()) return false;
    const RoutineRecord& r = _routines[handle.index];
    return r.inUse && !r.stopped && r.generation == handle.generation;
}

void SceneWorld::StopAllOf(RefId owner) {
    // An empty id would otherwise match the routines started without an owner.
    if (!owner) return;
    for (uint32_t i = 0; i < _routines.size(); ++i) {
        RoutineRecord& r = _routines[i];
        if (!r.inUse || r.owner != owner) continue;
        if (r.running)
            r.stopped = true;
        else
            Release(i);
    }
}

void SceneWorld::ResumeWaiting(RoutineWait kind) {
    // Fixed before the loop, so records appended by resumed routines are left for a later pass.
    size_t count = _routines.size();
    for (uint32_t i = 0; i < count; ++i) {
        RoutineRecord& r = _routines[i];
        if (!r.inUse || r.running || r.stopped || r.wait != kind) continue;
        Resume(i);
    }
}

void SceneWorld::ResumeFrameRoutines() {
    size_t count = _routines.size();
    for (uint32_t i = 0; i < count; ++i) {
        RoutineRecord& r = _routines[i];
        if (!r.inUse || r.running || r.stopped) continue;
        bool due = false;
        switch (r.wait) {
            case RoutineWait::Frame:
                // Requires a later frame than the one it suspended in, so a routine begun during
                // this pass in a reused slot is not resumed again straight away.
                due = r.frameSuspended < Time::frameCount;
                break;
            case RoutineWait::Seconds:
                // With wakeAt 12, a time of 11.999995 is already due, as the limit is 11.99999.
                // The frame check makes even a wait of zero seconds last until the next frame.
                due = Time::time >= r.wakeAt - kTimeSlack && r.frameSuspended < Time::frameCount;
                break;
            case RoutineWait::RealSeconds:
                due = Time::unscaledTime >= r.wakeAt - kTimeSlack && r.frameSuspended < Time::frameCount;
                break;
            case RoutineWait::Until:
                try {
                    // Polled on each pass, with no frame check. A condition that throws ends its
                    // routine, and an empty one is never due.
                    due = r.condition && r.condition();
                } catch (const std::exception& e) {
                    auto* owner = static_cast<SceneComponent*>(Referable::Resolve(r.owner));
                    Log::Fault(owner ? owner->Path() : std::string("(routine)"), e.what());
                    Release(i);
                    continue;
                }
                break;
            // Other kinds of wait are left to ResumeWaiting.
            default:
                break;
        }
        if (due) Resume(i);
    }
}

int SceneWorld::RoutineCount() const {
    int n = 0;
    for (const auto& r : _routines)
        if (r.inUse) ++n;
    return n;
}

void SceneWorld::CallLater(SceneComponent* owner, std::string action, double dueAt) {
    _delayed.push_back({owner->Id(), std::move(action), dueAt});
}

void SceneWorld::RunDelayedCalls() {
    // The list of the last calls made, for its room (a call that runs the delayed calls again takes
    // a new one).
    std::vector<DelayedCall> due = std::move(_due);
    due.clear();
    // Due calls are moved out before any is made, since a call may add to _delayed. They run in
    // the order they were queued, not by due time: one due at 5.2 queued before one due at 5.1
    // goes first if both are due.
    for (auto it = _delayed.begin(); it != _delayed.end();) {
        if (Time::time >= it->dueAt - kTimeSlack) {
            due.push_back(std::move(*it));
            it = _delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) {
        auto* c = static_cast<SceneComponent*>(Referable::Resolve(d.owner));
        // An earlier call in this batch may have destroyed the owner, and DestroyTreeNow clears
        // only _delayed, not this local list.
        if (!c) continue;
        Guard(c, "a delayed call", [&] { c->Call(d.action); });
    }
    due.clear();
    _due = std::move(due);
}
