#include "ui/photo/PhotoModeManager.h"

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"

void PhotoModeManager::Describe(Type<PhotoModeManager>& type) {
    type.FIELD(OnPhotoTaken)
        .FIELD(sharingText)
        .FIELD(photoEditPanel)
        .FIELD(photoAlbumPanel)
        .FIELD(photoSharingPanel);
    type.FIELD(photoAlbumPhotoPicker).FIELD(photoAlbumButton).FIELD(GalleryButtons).FIELD(State);
    type.FIELD(Flash).FIELD(PhotoResult).FIELD(WaterMark).FIELD(PhotoPickItem);
    type.FIELD(MaxPhotoAmount).FIELD(FirstGalleryPhoto).FIELD(MaxGalleryButtons).FIELD(PhotoResultBG);
    type.ACTION(Init).ACTION(ResetEvent);
}

void PhotoModeManager::ActivateObject(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void PhotoModeManager::Init() {
    // The album button's counter, the album itself and the level's photographable objects join this
    // set-up with the album.
    auto hide = [](const Ref<CanvasImage>& image) {
        if (image) ActivateObject(&image->Object(), false);
    };
    hide(PhotoResult);
    ActivateObject(photoSharingPanel, false);
    hide(WaterMark);
    MakeThumbnails();
    for (const auto& thumbnail : GalleryButtons) ActivateObject(thumbnail, false);
    ActivateObject(photoAlbumButton, false);
}

void PhotoModeManager::MakeThumbnails() {
    if (!GalleryButtons.empty() || !PhotoPickItem || !photoAlbumPhotoPicker) return;
    SceneObject& original = PhotoPickItem->Object();
    for (int i = 0; i < MaxPhotoAmount; ++i) {
        SceneObject* copy = original.Clone(photoAlbumPhotoPicker.Get());
        copy->SetPosition(Vec3(0));
        copy->SetEuler(original.Euler());
        GalleryButtons.push_back(copy);
    }
}

void PhotoModeManager::ResetEvent() { OnPhotoTaken.Clear(); }

void PhotoModeManager::OnDisabled() { ResetEvent(); }
