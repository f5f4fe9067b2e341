#include "scripting/groups/TriggerTargetModifier.h"

#include "scripting/groups/TriggerObjectListener.h"

void TriggerTargetModifier::Describe(Type<TriggerTargetModifier>& type) {
    type.FIELD(m_TargetPosition).FIELD(_Listener).FIELD(placeOnCreate);
    type.ACTION(targetPosition).ACTION(SetTargetPosition).ACTION(PlaceTarget);
}

void TriggerTargetModifier::OnCreate() {
    _Listener = GetComponent<TriggerObjectListener>();
    if (placeOnCreate) PlaceTarget();
}

void TriggerTargetModifier::PlaceTarget() {
    TriggerObjectListener* listener = _Listener.Get();
    // Read whatever the listener's type: a behaviour left at Move or Rotate has its pivot placed too.
    if (listener && listener->_ListenerAction != TriggerObjectListener::MyListenerAction::Fade)
        listener->_Pivot = Position() + m_TargetPosition;
}
