#pragma once
// Two development aids: they count and trace their object's contacts and trigger entries for someone
// looking at a level, and change nothing in the game.
#include "platform/SceneComponent.h"

class EnvironmentAwerness : public SceneComponent {
public:
    static void Describe(Type<EnvironmentAwerness>& type) { type.FIELD(amount); }

    int amount = 0;  // contact points of the last contact that stayed

private:
    void OnContactStay(const Contact2D& contact) override;
};

class CircleAwareness : public SceneComponent {
public:
    static void Describe(Type<CircleAwareness>& type) { type.FIELD(entries); }

    int entries = 0;  // colliders that have entered its trigger

private:
    void OnOverlapBegin(Collider2D&) override { ++entries; }
};
