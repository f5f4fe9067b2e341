/*
 * Paints the picture renderers below this object from the saved list of unlocked names. Creation
 * gathers the renderers and indexes the authored sprites by name; an activation then goes from
 * saved name to sprite to renderer and colours what it finds, so it relies on creation having run.
 */
#include "hub/progress/UnlockedSprites.h"

#include "core/save/SaveLoad.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

void UnlockedSprites::Describe(Type<UnlockedSprites>& type) {
    type.FIELD(spriteData).FIELD(_unlockedSprites).FIELD(activeColor).FIELD(passiveColor);
    type.ACTION(ActivateUnlockedSprites);
}

void UnlockedSprites::OnCreate() {
    spritesToUnlock.clear();
    for (SpriteRenderer* r : Object().GetComponentsInChildren<SpriteRenderer>(true))
        spritesToUnlock.emplace_back(r);
    sprites.clear();
    for (Sprite* s : spriteData)
        if (s) sprites.emplace(s->name, s);  // the first of two with one name stays
    PaintAllPassive();
}

void UnlockedSprites::PaintAllPassive() {
    for (auto& r : spritesToUnlock)
        if (r) r->color = passiveColor;
}

void UnlockedSprites::ActivateUnlockedSprites() {
    _unlockedSprites = SaveLoad::GetUnlockedSprites();
    // Everything goes passive first, so a picture whose name has left the saved list loses its
    // active colour.
    PaintAllPassive();
    for (const std::string& name : _unlockedSprites) {
        Sprite* sprite = GetSprite(name);
        if (!sprite) continue;
        if (SpriteRenderer* r = GetRelatedSpriteRenderer(sprite)) r->color = activeColor;
    }
}

Sprite* UnlockedSprites::GetSprite(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

// Matches the sprite by pointer, not by name.
SpriteRenderer* UnlockedSprites::GetRelatedSpriteRenderer(const Sprite* sprite) const {
    for (const auto& r : spritesToUnlock)
        if (r && r->sprite == sprite) return r.Get();
    return nullptr;
}
