#pragma once
// The level's camera: the photo panel, the album held in memory and the share panel. The run
// controller prepares it at every run start, which empties the album; nothing of it is stored.
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/SceneComponent.h"

class CanvasImage;

class PhotoModeManager : public SceneComponent {
public:
    MEMBER_ENUM(PhotoModeStates, Gameplay, PhotoAlbum, PhotoEdit, PhotoShare)

    static void Describe(Type<PhotoModeManager>& type);

    /// Run set-up: panels and thumbnails hidden (the thumbnails made at the first set-up and kept),
    /// the album button hidden. The state is left as it is.
    void Init();
    /// Drops every listener of OnPhotoTaken; the switch to a level does it, and so does disabling.
    void ResetEvent();
    /// Sets the object's active flag only when it differs.
    static void ActivateObject(const Ref<SceneObject>& object, bool active);

    /// Raised after each photo is stored; photo objectives listen.
    Event<> OnPhotoTaken;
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
    Ref<SceneObject> PhotoResultBG;

private:
    void OnDisabled() override;
    void MakeThumbnails();
};
