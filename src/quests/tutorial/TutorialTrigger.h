#pragma once
// A zone of the tutorial level that asks the Tutorial among its parents for one hint when the pip
// flies in; it fires once per scene load, as its collider stays off afterwards.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "quests/tutorial/Tutorial.h"

class Collider2D;

class TutorialTrigger : public SceneComponent {
public:
    static void Describe(Type<TutorialTrigger>& type);

    Tutorial::TutorialColl type = Tutorial::TutorialColl::None;
    Ref<Tutorial> tutorial;
    Ref<Collider2D> localCollider;

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
};
