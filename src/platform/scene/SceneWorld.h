#pragma once
// The runtime behind scenes: the open scenes, the components each frame callback visits, routines,
// delayed calls, the destruction queue and background loads. One per App.
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataNode.h"
#include "platform/ResumableRoutine.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"

enum class ComponentCallback { Frame = 0, AfterFrame = 1, PhysicsStep = 2 };
/// Marks in TypeInfo::callbacksSkipped of a type whose OnShown and OnHidden are the base ones.
inline constexpr uint32_t kShownSkipped = 1u << 8, kHiddenSkipped = 1u << 9;
inline constexpr uint32_t kVisibilitySkipped = kShownSkipped | kHiddenSkipped;

/// Components visited for one frame callback, in the order they were enabled. Removal leaves a gap
/// that is closed after the visit, so components may switch each other off while it runs.
class ComponentList {
public:
    explicit ComponentList(ComponentCallback which) : _which(which) {}
    void Add(SceneComponent* c);
    void Remove(SceneComponent* c);
    /// Calls `visit` on each member present when the visit began.
    template <class F>
    void Visit(F&& visit);
    size_t Size() const { return _items.size() - _holes; }

private:
    void Compact();
    ComponentCallback _which;
    std::vector<SceneComponent*> _items;
    size_t _holes = 0;
    int _visiting = 0;
    friend class SceneWorld;
};

struct RoutineRecord {
    std::coroutine_handle<ResumableRoutine::promise_type> root;
    std::coroutine_handle<> leaf;
    RefId owner;
    uint32_t generation = 1;
    bool inUse = false;
    bool running = false;
    bool stopped = false;
    RoutineWait wait = RoutineWait::Frame;
    double wakeAt = 0;
    long long frameSuspended = 0;
    std::function<bool()> condition;
};

struct DelayedCall {
    RefId owner;
    std::string action;
    double dueAt = 0;
};

class Prefetch;

struct PendingLoad {
    std::shared_ptr<SceneLoadOperation> operation;
    SceneLoadMode mode = SceneLoadMode::Add;
    std::future<DataNode> parsed;
    std::shared_ptr<Prefetch> prefetch;  // what it names, read ahead with the parse
    bool ready = false;
    DataNode data;
    std::string error;
};

class SceneWorld {
public:
    SceneWorld();
    ~SceneWorld();
    static SceneWorld& Get();
    static SceneWorld* TryGet();

    // Scenes.
    Scene* LoadNow(const std::string& name, SceneLoadMode mode);
    Scene* CreateEmpty(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadInBackground(const std::string& name, SceneLoadMode mode);
    std::shared_ptr<SceneLoadOperation> Unload(const std::string& name);
    Scene* Find(std::string_view name) const;
    std::vector<Scene*> OpenScenes() const;
    /// As OpenScenes, into `out` (cleared first), which keeps its room from frame to frame.
    void OpenScenes(std::vector<Scene*>& out) const;
    Scene& KeptScene();
    /// Builds and opens background loads that have finished parsing and may activate.
    void FinishLoads();
    /// Builds objects from data into `scene` under `parent`, then creates and enables them.
    SceneObject* Build(Scene& scene, SceneObject* parent, const DataNode& objectData, Vec3* position);
    void BuildRoots(Scene& scene, const DataNode& sceneData);

    // Component life.
    void Sync(SceneComponent* c);
    void Create(SceneComponent* c);
    void Disable(SceneComponent* c);
    void QueueDestroy(SceneObject* o);
    void DestroyPending();
    void DestroyTreeNow(std::unique_ptr<SceneObject> object);

    // Frame callbacks.
    void RunStarts();
    void RunCallback(ComponentCallback which);
    ComponentList& List(ComponentCallback which) { return _lists[static_cast<int>(which)]; }
    static void Guard(SceneComponent* c, const char* what, const std::function<void()>& call);

    // Routines and delayed calls.
    RoutineHandle Start(SceneComponent* owner, ResumableRoutine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopAllOf(RefId owner);
    void ResumeWaiting(RoutineWait kind);
    void ResumeFrameRoutines();
    void CallLater(SceneComponent* owner, std::string action, double dueAt);
    void RunDelayedCalls();
    RoutineRecord* Current() { return _current; }
    int RoutineCount() const;
    int ObjectCount() const;

    /// Runs the loading rule on a freshly built tree.
    void CreateAndEnable(SceneObject* root);

private:
    void Resume(uint32_t index);
    void Release(uint32_t index);
    void CollectCreate(SceneObject* o, std::vector<SceneComponent*>& out);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    ComponentList _lists[3] = {ComponentList(ComponentCallback::Frame),
                               ComponentList(ComponentCallback::AfterFrame),
                               ComponentList(ComponentCallback::PhysicsStep)};
    std::vector<RefId> _toStart;
    std::vector<RefId> _doomed;
    std::vector<RefId> _destroying;  // the list of the last round of destructions, kept for its room
    std::vector<SceneObject*> _destroyingTree;  // likewise, the objects of the last tree destroyed
    std::vector<std::string> _scenesToUnload;
    std::vector<std::shared_ptr<SceneLoadOperation>> _unloadOps;
    std::deque<PendingLoad> _loads;
    std::deque<RoutineRecord> _routines;
    std::vector<uint32_t> _freeRoutines;
    RoutineRecord* _current = nullptr;
    std::vector<DelayedCall> _delayed;
    std::vector<DelayedCall> _due;  // the calls last made, kept for its room
    friend class ComponentList;
};

template <class F>
void ComponentList::Visit(F&& visit) {
    ++_visiting;
    size_t count = _items.size();
    for (size_t i = 0; i < count; ++i)
        if (SceneComponent* c = _items[i]) visit(c);
    --_visiting;
    if (!_visiting && _holes) Compact();
}
