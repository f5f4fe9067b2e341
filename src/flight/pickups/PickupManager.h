#pragma once
// Counts a level's flowers: each one collected goes into the displayed wallet and the run's record
// (saved only at a successful level end), raises the collect event for the HUD, and every flower goes
// back at a run restart. The flowers are those on or below the manager, active when it is created.
#include <vector>

#include "platform/Event.h"
#include "platform/SceneComponent.h"

class Collectable;

class PickupManager : public SceneComponent {
public:
    using CollectEvent = Event<>;

    static void Describe(Type<PickupManager>& type);

    /// Counts one flower.
    void CollectCurrency();
    void ResetAllCollectables();
    void SetChildrenActive();
    void SetChildrenInActive();
    void GetKids();

    std::vector<Ref<Collectable>> _collectables;
    int _collectcounter = 0;  // raised at each reset by the flowers that had been taken; not read
    /// Raised after each counted flower. Enabling the manager drops every handler.
    CollectEvent OnCollectEvent;

private:
    void OnCreate() override { GetKids(); }
    void OnEnabled() override;
    void OnDisabled() override;
};
