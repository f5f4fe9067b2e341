#pragma once
// A switch circuit: one parent object with switches and pieces below it. Any switch fires the whole
// circuit, and every piece changes state. Nothing resets a circuit at a run restart: it keeps the
// state it reached until ResetTriggerSystem or the next load of the level.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class TriggerChild;
class UniversalTrigger;

class TriggerSystem : public SceneComponent {
public:
    static void Describe(Type<TriggerSystem>& type);

    /// Every piece changes state, then every switch hears of it.
    void Triggered();
    /// Every piece, then every switch, back to its start.
    void ResetTriggerSystem();

    std::vector<Ref<TriggerChild>> Childlist;        // collected at creation, in hierarchy order
    std::vector<Ref<UniversalTrigger>> TriggerList;  // collected at creation, in hierarchy order
    Ref<SceneObject> Child;                          // kept for level tools; nothing reads it
    Ref<SceneObject> Graphic;                        // kept for level tools; nothing reads it

private:
    void OnCreate() override;
};
