#pragma once
// The level's camera: the photo panel, the album held in memory and the share panel. The run
// controller prepares it at every run start, which empties the album. Nothing of it is stored; a
// photo reaches the phone's storage only when the player shares it.
//
// The album keeps every photo's objects and tag counts for the whole run, but the pixels only of the
// newest MaxPhotosWithPixels: a full-screen picture per photo would otherwise grow without bound.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "ui/photo/PhotoContents.h"

class AlbumButtonCounter;
class CanvasImage;
class PhotoObject;
class PhotoPickItem;
class Texture;
struct Sprite;

class PhotoModeManager : public SceneComponent {
public:
    MEMBER_ENUM(PhotoModeStates, Gameplay, PhotoAlbum, PhotoEdit, PhotoShare)
    using PhotoTaken = Event<>;

    static void Describe(Type<PhotoModeManager>& type);
    PhotoModeManager();
    ~PhotoModeManager() override;

    static constexpr int MaxPhotosWithPixels = 16;

    /// Run set-up: the album emptied, the level's photographable objects collected again, panels and
    /// thumbnails hidden (the thumbnails made at the first set-up and kept), the album button hidden,
    /// the counter in its own colour, and the state back to Gameplay.
    void Init();
    /// The shutter: captures the drawn frame, watermark included, over the next frames.
    void TakePhoto();
    void OpenPhotoPanel();
    void OpenPhotoAlbum() { ChangeState(PhotoModeStates::PhotoAlbum); }
    void OpenEditPhoto() { ChangeState(PhotoModeStates::PhotoEdit); }
    void OpenSharePanel() { ChangeState(PhotoModeStates::PhotoShare); }
    void ContinueGamePlay() { ChangeState(PhotoModeStates::Gameplay); }
    /// Write the selected photo and sharingText to the outbox, then return to Gameplay.
    void ShareToTwitter();
    void ShareToFacebook();
    void ShareToInstagram();
    void ShareToWhatsapp();
    void ChangeState(PhotoModeStates newState);
    void ShowAlbumPanel();
    void ActivateGalleryButtons(bool isOn);
    void UpdatePhotoResult(bool isOn);
    void UpdateGalleryButtonCount();
    void UpdateAlbumCounter();
    void SetActivePhotoPickItem(::PhotoPickItem* item);
    /// Called by name 0.3 s after the return to Gameplay; only a run still held by the album flies.
    void SetGameStateFlight();
    void GetAllPhotoObjectsInScene();
    std::vector<PhotoObject*> GetPhotoObjectsOnScreen() const;
    /// A sprite over the whole texture: pivot in the middle, 100 pixels a unit.
    static std::unique_ptr<Sprite> ConvertTexToSprite(const Texture& texture);
    /// Drops every listener of OnPhotoTaken; the switch to a level does it, and so does disabling.
    void ResetEvent();
    /// Sets the object's active flag only when it differs.
    static void ActivateObject(const Ref<SceneObject>& object, bool active);
    /// Loads the pictures of the "Screenshots" resource folder, if the content has one.
    void LoadSavedScreenshots();
    /// Stores a capture as the newest photo, with the objects seen now; what the capture routine
    /// does one frame after the pixels are read.
    void AddPhoto(PixelImage pixels);
    int PhotoCount() const { return static_cast<int>(PhotoLibrary.size()); }

    /// Raised after each photo is stored; photo objectives listen.
    PhotoTaken OnPhotoTaken;
    std::shared_ptr<Texture> tex;  // the latest capture
    std::string sharingText = "@quiverdale";
    Ref<SceneObject> photoEditPanel;
    Ref<SceneObject> photoAlbumPanel;
    Ref<SceneObject> photoSharingPanel;
    Ref<SceneObject> photoAlbumPhotoPicker;  // parent of the thumbnails
    Ref<SceneObject> photoAlbumButton;       // the HUD button that opens the album
    std::vector<Ref<SceneObject>> GalleryButtons;
    PhotoModeStates State = PhotoModeStates::Gameplay;
    Ref<CanvasImage> Flash;
    Ref<CanvasImage> PhotoResult;
    Ref<CanvasImage> WaterMark;
    Ref<CanvasImage> PhotoPickItem;  // the thumbnail template
    int MaxPhotoAmount = 4;
    int FirstGalleryPhoto = 0;
    int MaxGalleryButtons = 0;
    std::vector<std::unique_ptr<Texture>> Textures;
    std::vector<std::unique_ptr<Sprite>> ScreenShotGallery;
    Ref<SceneObject> PhotoResultBG;
    Ref<AlbumButtonCounter> counter;
    Ref<::PhotoPickItem> activeItem;
    /// Newest first.
    std::deque<PhotoContents> PhotoLibrary;
    std::vector<Ref<PhotoObject>> PhotoObjectsInScene;

private:
    void OnDisabled() override;
    void MakeThumbnails();
    void Share(int app);
    ResumableRoutine ScreenshotEncode();
    ::PhotoPickItem* Thumbnail(int index) const;
    /// Scales the large print to `scale`, moving it inwards from where it was laid out just as far as
    /// keeps it on the canvas: the share's zoom on a narrow screen would cut its edge off.
    void ZoomPrint(float scale);

    std::unique_ptr<Sprite> _resultSprite;  // the large photo's own sprite
    int _photoCountShown = 0;               // the album's size after the last photo, for the driver
    std::optional<Vec2> _printPosition;     // the print's place as laid out, taken at its first zoom
};
