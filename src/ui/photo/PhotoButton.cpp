/*
 * Turns a click on an album thumbnail into a press length and, if that is long enough, swaps the
 * thumbnail with the large photo. Init has to run first, since it hooks the click to
 * StartTrackTime, which passes the length to SetPhotoResult.
 */
#include "ui/photo/PhotoButton.h"

#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "ui/photo/PhotoModeManager.h"

void PhotoButton::Describe(Type<PhotoButton>& type) {
    type.FIELD(myID).FIELD(PhotoManager).FIELD(MyButton).FIELD(TimeTracking).FIELD(TrackedTimeStart);
    type.FIELD(BtnSize).ACTION(StartTrackTime).ACTION(SetPhotoResult);
}

PhotoButton::PhotoButton() = default;
PhotoButton::~PhotoButton() = default;

void PhotoButton::Init(int id, std::unique_ptr<Sprite> sprite) {
    myID = id;
    MyButton = GetComponent<Button>();
    if (Button* button = MyButton.Get()) {
        button->onClick.Clear();
        button->onClick.listeners.Add(this, &PhotoButton::StartTrackTime);
    }
    if (CanvasImage* image = GetComponent<CanvasImage>()) image->sprite = sprite.get();
    // The button takes the picture's size times BtnSize: at 0.4, a picture of 1000 by 500 gives
    // 400 by 200.
    if (LayoutRect* r = GetComponent<LayoutRect>(); r && sprite)
        r->SetSize(sprite->pixels.width * BtnSize, sprite->pixels.height * BtnSize);
    // Moved last because the lines above still read the sprite. The image holds only a plain
    // pointer, so this member has to keep the sprite alive.
    _sprite = std::move(sprite);
}

void PhotoButton::StartTrackTime() {
    if (TimeTracking) return;
    TrackedTimeStart = static_cast<float>(Time::time);
    TimeTracking = true;
    // The press is judged at once: on a phone by whether the finger has already left the screen.
    if (Application::isAndroid) {
        if (Input::TouchCount() == 0 && myID != 99) {
            float held = static_cast<float>(Time::time) - TrackedTimeStart;
            Log::Info("photo press held {} s", held);
            SetPhotoResult(held);
        }
    } else if (myID != 99) {
        // Off Android no length is measured: 0.8 is above the 0.5 limit, so a click counts as a
        // long press.
        SetPhotoResult(0.8f);
    }
    TimeTracking = false;
}

void PhotoButton::SetPhotoResult(float holdDown) {
    Log::Info("photo press {}", holdDown);
    if (holdDown <= 0.5f) return;
    PhotoModeManager* photo = PhotoManager.Get();
    CanvasImage* mine = GetComponent<CanvasImage>();
    CanvasImage* large = photo ? photo->PhotoResult.Get() : nullptr;
    // Only the pointers change places, so a second long press swaps them back; the ownership of
    // the sprites does not move.
    if (mine && large) std::swap(mine->sprite, large->sprite);
}
