#pragma once
// A thumbnail of the album. Photo mode clones the scene's template once per album slot and fills the
// clones when the album opens; a tap selects the thumbnail, which shows its photo large.
#include <memory>
#include <optional>

#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class LayoutRect;
class PhotoModeManager;
class Texture;
struct Sprite;

class PhotoPickItem : public SceneComponent {
public:
    static void Describe(Type<PhotoPickItem>& type);
    PhotoPickItem();
    ~PhotoPickItem() override;

    int myID = 99;  // album index of the photo shown; 99 for none
    Ref<PhotoModeManager> PhotoManager;
    Ref<Button> MyButton;
    float BtnSize = 0.4f;  // share of the photo's pixel size, within the thumbnail's authored size
    bool Selected = false;
    Ref<CanvasImage> img;
    Ref<LayoutRect> rect;

    /// Shows album photo `id`; the thumbnail keeps the sprite and the texture it is cut from.
    void Init(int id, std::unique_ptr<Sprite> sprite, std::shared_ptr<Texture> texture = {});
    /// Tints grey when selected, white otherwise, over 0.25 s; a running tint ends at once first.
    void IsSelected(bool isSelected);
    /// The thumbnail's click: photo mode selects it.
    void SetPhotoResult();
    const Sprite* ShownSprite() const { return _sprite.get(); }
    const std::shared_ptr<Texture>& ShownTexture() const { return _texture; }

private:
    std::unique_ptr<Sprite> _sprite;
    std::shared_ptr<Texture> _texture;
    std::optional<Vec2> _box;  // the authored size
};
