/*
 * Recycles a fixed pool of copies instead of creating one per release. Preload fills the pool, and
 * the Spawner routine then wakes once per interval and switches on the first copy that is off. A
 * copy becomes free again when its DeactivateSelf turns it off. Start only fills the pool, so even
 * with _StartActive nothing is released until ResetObject is called.
 */
#include "flight/hazards/Spawn_Hazard.h"

#include "flight/hazards/DeactivateSelf.h"
#include "platform/SceneObject.h"

void Spawn_Hazard::Describe(Type<Spawn_Hazard>& type) {
    type.FIELD(TargetObject).FIELD(MaxSpawnObjects).FIELD(IntervalTime).FIELD(ResetTime).FIELD(TargetPos);
    type.FIELD(_StartActive);
    type.ACTION(Triggered).ACTION(ResetObject).ACTION(StopSpawning).ACTION(Preload);
}

Vec3 Spawn_Hazard::ReleasePoint() const { return TargetPos ? TargetPos->Position() : Position(); }

void Spawn_Hazard::OnStart() { Preload(MaxSpawnObjects); }

void Spawn_Hazard::OnDestroyed() {
    // The copies have no parent, so they would outlive the spawner.
    for (Ref<SceneObject>& copy : SpawnObjects)
        if (copy) copy->Destroy();
    SpawnObjects.clear();
}

void Spawn_Hazard::Preload(int _amount) {
    // A second call replaces the pool, so copies that are out at that moment are destroyed as
    // well.
    for (Ref<SceneObject>& copy : SpawnObjects)
        if (copy) copy->Destroy();
    SpawnObjects.clear();
    SceneObject* source = TargetObject.Get();
    if (!source || _amount <= 0) return;
    for (int i = 0; i < _amount; ++i) {
        SceneObject* copy = source->Clone(nullptr);
        copy->SetPosition(ReleasePoint());
        if (TargetPos) copy->SetEuler(TargetPos->Euler());
        copy->SetActive(false);
        SpawnObjects.emplace_back(copy);
    }
}

void Spawn_Hazard::Triggered() {
    if (_StartActive) {
        StopSpawning();
        return;
    }
    // Each call starts one more run of releases; StopSpawning stops only the newest.
    _spawner = StartRoutine(Spawner());
}

void Spawn_Hazard::ResetObject() {
    StopSpawning();
    // Only copies that are out need stopping; the idle ones are already off.
    for (Ref<SceneObject>& copy : SpawnObjects)
        if (copy && copy->ActiveInHierarchy())
            if (DeactivateSelf* d = copy->GetComponent<DeactivateSelf>()) d->Stoproutine();
    if (_StartActive) _spawner = StartRoutine(Spawner());
}

void Spawn_Hazard::StopSpawning() {
    // Ends the releases only: copies already out live on until their own time is up.
    StopRoutine(_spawner);
    _spawner = {};
}

ResumableRoutine Spawn_Hazard::Spawner() {
    while (true) {
        // The loop is left before the wait below, so no reference into the pool is held while
        // Preload may rebuild it.
        for (Ref<SceneObject>& ref : SpawnObjects) {
            SceneObject* copy = ref.Get();
            // When every copy is still out, this round releases nothing and the next try comes a
            // full interval later. With one copy, an interval of 2 and a life of 4, some rounds
            // pass empty.
            if (!copy || copy->ActiveInHierarchy()) continue;
            copy->SetActive(true);
            copy->SetPosition(ReleasePoint());
            if (DeactivateSelf* d = copy->GetComponent<DeactivateSelf>())
                d->Start_DeactivateAfterTime(ResetTime);
            break;
        }
        co_await Seconds(IntervalTime);
    }
}
