#pragma once
// A zone that knows whether the pip is inside it, for a level's closing words.
#include <string>

#include "platform/SceneComponent.h"
#include "platform/Sprite.h"

class Collider2D;

class LevelEnd_Dialog : public SceneComponent {
public:
    static void Describe(Type<LevelEnd_Dialog>& type) {
        type.FIELD(_EndLevelSprite).FIELD(_EndLevelMessage).FIELD(_isactive);
    }

    Sprite* _EndLevelSprite = nullptr;  // not used
    std::string _EndLevelMessage;       // not used
    bool _isactive = false;             // the pip is inside

private:
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
};

/// A level's own ending that has nothing to add; a place to bind its CustomEndEvent to.
class S03_CustomEnding : public SceneComponent {
public:
    static void Describe(Type<S03_CustomEnding>&) {}
};
