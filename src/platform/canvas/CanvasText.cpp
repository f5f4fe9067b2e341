#include "platform/CanvasText.h"

#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

Rect CanvasText::Box() const {
    const LayoutRect* rect = GetComponent<LayoutRect>();
    return rect ? rect->CanvasRect() : Rect{};
}

InlineSpriteLookup CanvasText::Sprites() const {
    // Called only while the layout is built, so the label itself is there to ask: a lambda holding
    // no more than a pointer is kept inside the function object, without an allocation.
    return [this](std::string_view name) -> std::optional<InlineSprite> {
        // Names come from texts; one must not climb out of the sprite folders.
        if (name.find("..") != std::string_view::npos || name.starts_with('/')) return std::nullopt;
        thread_local std::string path;
        path.assign(spriteFolder).append(name);
        const Sprite* sprite = Resources::TryLoad<Sprite>(path);
        if (!sprite || !sprite->texture || sprite->pixels.height <= 0) return std::nullopt;
        return InlineSprite{sprite->texture, sprite->uvMin, sprite->uvMax,
                            sprite->pixels.width / sprite->pixels.height};
    };
}
