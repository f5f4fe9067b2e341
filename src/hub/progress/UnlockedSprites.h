#pragma once
// A wall of pictures in the hub: each is painted passive until its sprite's name is in the saved list
// of unlocked sprites, which level ends add to. Reached as Globals::unlockedsprites.
#include <map>
#include <string>
#include <vector>

#include "platform/SceneComponent.h"

class Sprite;
class SpriteRenderer;

class UnlockedSprites : public SceneComponent {
public:
    static void Describe(Type<UnlockedSprites>& type);

    std::vector<Sprite*> spriteData;  // the sprites that can be unlocked
    std::map<std::string, Sprite*> sprites;
    std::vector<Ref<SpriteRenderer>> spritesToUnlock;  // every renderer below, taken at creation
    std::vector<std::string> _unlockedSprites;         // as read at the last activation
    Color activeColor = Colors::White;
    Color passiveColor = Colors::Hex("#5d4a78");

    /// Repaints from the saved list.
    void ActivateUnlockedSprites();
    /// Null when there is none of that name.
    Sprite* GetSprite(const std::string& name) const;
    /// The first renderer below that shows `sprite`, or null.
    SpriteRenderer* GetRelatedSpriteRenderer(const Sprite* sprite) const;

private:
    void OnCreate() override;
    void PaintAllPassive();
};
