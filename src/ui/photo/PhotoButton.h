#pragma once
// An older album thumbnail that shows its photo large only after a long enough press. Nothing in the
// game makes or fills one; a scene may still hold it.
#include <memory>

#include "platform/SceneComponent.h"
#include "ui/photo/PhotoContents.h"

class Button;
class PhotoModeManager;
struct Sprite;

class PhotoButton : public SceneComponent {
public:
    static void Describe(Type<PhotoButton>& type);
    PhotoButton();
    ~PhotoButton() override;

    int myID = 99;  // 99: no photo, presses are ignored
    Ref<PhotoModeManager> PhotoManager;
    Ref<Button> MyButton;
    bool TimeTracking = false;
    float TrackedTimeStart = 0;  // game time of the press, seconds
    float BtnSize = 0.4f;
    PhotoContents MyPhotoContent;

    void Init(int id, std::unique_ptr<Sprite> sprite);
    void StartTrackTime();
    /// Longer than half a second: this picture and photo mode's large photo swap sprites.
    void SetPhotoResult(float holdDown);

private:
    std::unique_ptr<Sprite> _sprite;
};
