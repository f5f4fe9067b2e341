#pragma once
// A marker a level may carry on an object of its quest; it does nothing by itself.
#include "platform/SceneComponent.h"

class QuestMonkey : public SceneComponent {
public:
    static void Describe(Type<QuestMonkey>&) {}
};
