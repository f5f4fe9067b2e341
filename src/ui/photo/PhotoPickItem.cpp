#include "ui/photo/PhotoPickItem.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/TweenAnimation.h"
#include "ui/photo/PhotoModeManager.h"

void PhotoPickItem::Describe(Type<PhotoPickItem>& type) {
    type.FIELD(myID)
        .FIELD(PhotoManager)
        .FIELD(MyButton)
        .FIELD(BtnSize)
        .FIELD(Selected)
        .FIELD(img)
        .FIELD(rect);
    type.ACTION(IsSelected).ACTION(SetPhotoResult);
}

PhotoPickItem::PhotoPickItem() = default;
PhotoPickItem::~PhotoPickItem() = default;

void PhotoPickItem::Init(int id, std::unique_ptr<Sprite> sprite, std::shared_ptr<Texture> texture) {
    if (!img) img = GetComponent<CanvasImage>();
    if (!rect) rect = GetComponent<LayoutRect>();
    if (!MyButton) MyButton = GetComponent<Button>();
    myID = id;
    IsSelected(false);
    // The image lets go of the old sprite before it is freed.
    if (CanvasImage* image = img.Get()) image->sprite = sprite.get();
    if (LayoutRect* r = rect.Get(); r && sprite && sprite->pixels.width > 0 && sprite->pixels.height > 0) {
        // The thumbnail's authored size bounds it, so that a photo of a large or wide window still
        // fits the album's column; a side left at 0 sets no bound.
        if (!_box) _box = r->size;
        float w = static_cast<float>(sprite->pixels.width), h = static_cast<float>(sprite->pixels.height);
        float scale = BtnSize;
        if (_box->x > 0) scale = std::min(scale, _box->x / w);
        if (_box->y > 0) scale = std::min(scale, _box->y / h);
        r->SetSize(w * scale, h * scale);
    }
    _sprite = std::move(sprite);
    _texture = std::move(texture);
}

void PhotoPickItem::IsSelected(bool isSelected) {
    if (CanvasImage* image = img.Get()) {
        Tweens::Kill(*image, true);
        Tween(*image).Color(isSelected ? Color(0.5f, 0.5f, 0.5f, 1) : Colors::White, 0.25f);
    }
    Selected = isSelected;
}

void PhotoPickItem::SetPhotoResult() {
    if (PhotoModeManager* photo = PhotoManager.Get()) photo->SetActivePhotoPickItem(this);
}
