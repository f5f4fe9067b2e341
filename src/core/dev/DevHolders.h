#pragma once
// Holders without behaviour that development scenes carry: a test switch, the reminder delays of the
// notifications, and the switch states kept while a part of a scene is edited alone.
#include <vector>

#include "platform/SceneComponent.h"

class NewTestScript : public SceneComponent {
public:
    static void Describe(Type<NewTestScript>& type) { type.FIELD(_woop); }
    bool _woop = false;
};

class Notification_Control : public SceneComponent {
public:
    static void Describe(Type<Notification_Control>& type) {
        type.FIELD(_24hBeforeNotification).FIELD(_48hBeforeNotification).FIELD(_3hBeforeNotification);
    }
    // Seconds.
    int _24hBeforeNotification = 86400;
    int _48hBeforeNotification = 172800;
    int _3hBeforeNotification = 10800;
};

class EditInIsolation : public SceneComponent {
public:
    static void Describe(Type<EditInIsolation>& type) { type.FIELD(_wasEnabled); }
    std::vector<int> _wasEnabled;  // per child, 1 when it was on (a list of bool cannot be addressed)
};
