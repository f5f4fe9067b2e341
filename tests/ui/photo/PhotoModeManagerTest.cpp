// Photo mode's run set-up: everything of the last run's album hidden, the thumbnails made once and
// kept, and the photo-taken event emptied by a level switch and by disabling.
#include <gtest/gtest.h>

#include "platform/CanvasImage.h"
#include "ui/UiFixture.h"
#include "ui/photo/PhotoModeManager.h"

namespace {
// Fixture whose scene allows three photos, the number the thumbnail checks rest on. Each test
// calls Init itself if it needs it, so the listener test runs without any album set-up.
class PhotoSetupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Photo
        PhotoModeManager: {photoSharingPanel: Share, photoAlbumPhotoPicker: Album/Picker, photoAlbumButton: AlbumButton,
                           PhotoResult: Result, WaterMark: Mark, PhotoPickItem: Album/Template, MaxPhotoAmount: 3}
        children:
          - {name: Share, LayoutRect: {}}
          - {name: AlbumButton, LayoutRect: {}}
          - {name: Result, LayoutRect: {}, CanvasImage: {}}
          - {name: Mark, LayoutRect: {}, CanvasImage: {}}
          - name: Album
            LayoutRect: {}
            children:
              - {name: Picker, LayoutRect: {}}
              - {name: Template, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        photo = Get<PhotoModeManager>("Canvas/Photo");
    }
    // Reads the object's own active flag, not that of its parents. The path is taken below
    // Canvas/Photo and must exist in the scene, as the result is used unchecked.
    bool Shown(const std::string& path) const { return scene->Find("Canvas/Photo/" + path)->ActiveSelf(); }
    void Heard() { ++heard; }

    PhotoModeManager* photo = nullptr;
    int heard = 0;
};
}  // namespace

TEST_F(PhotoSetupTest, HidesTheAlbumAndMakesItsThumbnailsOnce) {
    photo->Init();
    for (const char* part : {"Share", "AlbumButton", "Result", "Mark"}) EXPECT_FALSE(Shown(part)) << part;
    // An assert, since the code below indexes the first thumbnail.
    ASSERT_EQ(photo->GalleryButtons.size(), 3u);
    SceneObject* picker = scene->Find("Canvas/Photo/Album/Picker");
    // The picker starts with no children and the template is its sibling, so these three can only
    // be the thumbnails Init made.
    EXPECT_EQ(picker->Children().size(), 3u);
    for (const auto& thumbnail : photo->GalleryButtons) EXPECT_FALSE(thumbnail->ActiveSelf());

    // One thumbnail and the album button are shown by hand, or the second Init would have nothing
    // to hide and the checks after it would prove nothing.
    photo->GalleryButtons[0]->SetActive(true);
    scene->Find("Canvas/Photo/AlbumButton")->SetActive(true);
    photo->Init();  // a restart: the same thumbnails, hidden again
    EXPECT_EQ(picker->Children().size(), 3u);
    EXPECT_FALSE(photo->GalleryButtons[0]->ActiveSelf());
    EXPECT_FALSE(Shown("AlbumButton"));
    EXPECT_EQ(photo->State, PhotoModeManager::PhotoModeStates::Gameplay);
}

TEST_F(PhotoSetupTest, ListenersGoAtALevelSwitchAndWhenDisabled) {
    photo->OnPhotoTaken.Add(this, [this] { Heard(); });
    photo->ResetEvent();
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(heard, 0);

    // Added anew because ResetEvent dropped the first listener; raising an event that was already
    // empty would say nothing about disabling.
    photo->OnPhotoTaken.Add(this, [this] { Heard(); });
    photo->SetEnabled(false);
    photo->OnPhotoTaken.Raise();
    EXPECT_EQ(heard, 0);
}
