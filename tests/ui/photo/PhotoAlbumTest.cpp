// The album through a run: photos stored newest first, the counter and its limit, the thumbnails,
// what is kept of older photos, the way back to flight, and a share written to the outbox.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game/GameManager.h"
#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SocialShare.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "ui/UiFixture.h"
#include "ui/photo/AlbumButtonCounter.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/photo/PhotoPickItem.h"

namespace {
using States = PhotoModeManager::PhotoModeStates;
using RunStates = GameManager::GameStates;

// Sets up a run and its photo manager, linked to each other by path, and fills the album with
// small made-up pictures. Tests drive the manager's screens and then check its state, the state of
// the run and which panels are shown.
class PhotoAlbumTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Paths with a leading slash start at the scene's root, the others at the object that
        // holds the component. That is how Run and the thumbnail template both reach the manager.
        Open(R"(objects:
  - {name: Run, GameManager: {photomanager: /Canvas/Photo}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Photo
        PhotoModeManager: {photoSharingPanel: Share, photoAlbumPanel: Album, photoEditPanel: Edit,
                           photoAlbumPhotoPicker: Album/Picker, photoAlbumButton: AlbumButton,
                           PhotoResult: Result, WaterMark: Mark, PhotoPickItem: Album/Template,
                           PhotoResultBG: Print}
        children:
          - {name: Print, LayoutRect: {position: [-170, 20], size: [1040, 612]}}
          - {name: Share, LayoutRect: {}}
          - {name: Edit, LayoutRect: {}}
          - name: AlbumButton
            LayoutRect: {}
            AlbumButtonCounter: {}
            children:
              - {name: Count, LayoutRect: {}, CanvasText: {color: "#fff8ec"}}
          - {name: Result, LayoutRect: {}, CanvasImage: {}}
          - {name: Mark, LayoutRect: {}, CanvasImage: {}}
          - name: Album
            LayoutRect: {}
            children:
              - {name: Picker, LayoutRect: {}}
              - {name: Template, LayoutRect: {}, CanvasImage: {}, PhotoPickItem: {PhotoManager: /Canvas/Photo}}
)");
        Frames(1);
        photo = Get<PhotoModeManager>("Canvas/Photo");
        run = Get<GameManager>("Run");
        label = Get<CanvasText>("Canvas/Photo/AlbumButton/Count");
        // The same call serves as a restart later on, so every test begins from the state a new
        // run would have.
        photo->Init();
    }
    bool Shown(const std::string& path) const { return scene->Find("Canvas/Photo/" + path)->ActiveSelf(); }
    /// A photo of `width` pixels across, told apart by its first pixel's red.
    void Snap(int width, uint8_t mark) {
        // Two rows of three bytes per pixel. The width and the first byte are the two features by
        // which a test recognises a picture later.
        PixelImage pixels(width, 2, 3);
        pixels.pixels[0] = mark;
        photo->AddPhoto(std::move(pixels));
        // The counter and the album button are brought up to date by this separate call after the
        // photo is stored.
        photo->UpdateAlbumCounter();
    }
    // Collects the IDs of the visible thumbnails only. An ID is the photo's index in the library,
    // so 0 is the newest.
    std::vector<int> ShownThumbnails() const {
        std::vector<int> ids;
        for (const auto& button : photo->GalleryButtons)
            if (button->ActiveSelf()) ids.push_back(button->GetComponent<PhotoPickItem>()->myID);
        return ids;
    }

    PhotoModeManager* photo = nullptr;
    GameManager* run = nullptr;
    CanvasText* label = nullptr;
};
}  // namespace

TEST_F(PhotoAlbumTest, PhotosBeyondTheLimitAreKeptAndTheCounterStaysAtItInRed) {
    // Read before the first photo, because the label changes colour once the limit is reached.
    const Color authored = label->color;
    for (uint8_t i = 1; i <= 5; ++i) {
        Snap(8, i);
        EXPECT_TRUE(Shown("AlbumButton"));
        EXPECT_EQ(label->text, std::to_string(std::min<int>(i, photo->MaxPhotoAmount)));
        // Compares two truth values: the label has its authored colour exactly as long as the
        // count is below the limit. The photo that reaches the limit already changes it.
        EXPECT_EQ(label->color == authored, i < photo->MaxPhotoAmount) << int(i);
    }
    ASSERT_EQ(photo->PhotoCount(), 5);
    EXPECT_EQ(photo->PhotoLibrary.front().pixels.pixels[0], 5) << "newest first";

    photo->OpenPhotoAlbum();
    EXPECT_EQ(photo->State, States::PhotoAlbum);
    EXPECT_EQ(run->getGameState(), RunStates::AlbumMode);
    // Five photos are stored, but the album offers only four thumbnails, so the oldest one, index
    // 4, has none.
    EXPECT_EQ(ShownThumbnails(), (std::vector<int>{0, 1, 2, 3}));
    // Opening the album selects the newest photo, so there is a selection before anything is
    // pressed.
    EXPECT_TRUE(photo->GalleryButtons[0]->GetComponent<PhotoPickItem>()->Selected);
}

TEST_F(PhotoAlbumTest, OnlyTheNewestPhotosKeepTheirPixels) {
    const int kept = PhotoModeManager::MaxPhotosWithPixels;
    // Three photos more than may keep their pixels. All of them stay in the library as entries,
    // and the three oldest, at the highest indices, lose their image data.
    for (int i = 0; i < kept + 3; ++i) Snap(8, uint8_t(i));
    ASSERT_EQ(photo->PhotoCount(), kept + 3);
    for (int i = 0; i < photo->PhotoCount(); ++i)
        EXPECT_EQ(photo->PhotoLibrary[size_t(i)].HasPixels(), i < kept) << i;
}

TEST_F(PhotoAlbumTest, ThumbnailsPastTheAlbumStayHidden) {
    Snap(8, 1);
    Snap(8, 2);
    struct Case {
        int first;
        std::vector<int> shown;
    };
    // With two photos, starting at 0 shows both and starting at 1 shows only the older one.
    // Starting at 5 is past the end and hides every thumbnail.
    for (const Case& c : {Case{0, {0, 1}}, Case{1, {1}}, Case{5, {}}}) {
        photo->FirstGalleryPhoto = c.first;
        photo->ActivateGalleryButtons(true);
        EXPECT_EQ(ShownThumbnails(), c.shown) << c.first;
    }
}

TEST_F(PhotoAlbumTest, ARestartFromTheAlbumStartsOverInGameplay) {
    // Filling the album to its limit is what changes the label's colour, which the restart then
    // has to undo.
    for (int i = 0; i < photo->MaxPhotoAmount; ++i) Snap(8, 1);
    photo->OpenPhotoAlbum();
    photo->OpenEditPhoto();
    // Makes sure the colour really has changed; otherwise the comparison after the restart would
    // prove nothing.
    ASSERT_NE(label->color, Colors::Hex("#fff8ec"));

    photo->Init();
    EXPECT_EQ(photo->State, States::Gameplay);
    EXPECT_EQ(label->color, Colors::Hex("#fff8ec"));
    EXPECT_EQ(photo->PhotoCount(), 0);
    EXPECT_FALSE(Shown("AlbumButton"));
    EXPECT_FALSE(Shown("Album"));
    // One more round after the restart shows that the indices begin at 0 again and no earlier
    // photo comes back.
    Snap(8, 1);
    photo->OpenPhotoAlbum();
    EXPECT_EQ(photo->State, States::PhotoAlbum) << "the album opens again";
    EXPECT_EQ(ShownThumbnails(), (std::vector<int>{0}));
}

TEST_F(PhotoAlbumTest, TheReturnToFlightActsOnlyOnARunStillHeldByTheAlbum) {
    Snap(8, 1);
    photo->OpenPhotoAlbum();
    // The manager's state and the time scale change at once, while the run goes back to Flight
    // only after a short delay, within the 0.5 s waited below.
    photo->ContinueGamePlay();
    EXPECT_EQ(photo->State, States::Gameplay);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(Shown("AlbumButton"));
    Run(0.5);
    EXPECT_EQ(run->getGameState(), RunStates::Flight);

    photo->OpenPhotoAlbum();
    photo->ContinueGamePlay();
    run->SetGameState(RunStates::GameEnd);  // the level ended before the delay ran out
    // The delayed step does run in this time, but it finds the run no longer in album mode and
    // must leave GameEnd in place.
    Run(0.5);
    EXPECT_EQ(run->getGameState(), RunStates::GameEnd);
}

TEST_F(PhotoAlbumTest, SharingWritesTheSelectedPhotoAndGoesBackToPlay) {
    Snap(6, 10);
    Snap(9, 20);
    photo->OpenPhotoAlbum();
    // Button 1 is the older photo, 6 pixels wide. Picking it over the preselected newest one shows
    // that the share follows the selection.
    photo->SetActivePhotoPickItem(photo->GalleryButtons[1]->GetComponent<PhotoPickItem>());
    photo->OpenSharePanel();
    ASSERT_EQ(photo->State, States::PhotoShare);
    EXPECT_FALSE(std::filesystem::exists(SocialShare::OutboxFolder())) << "nothing is stored before a share";
    photo->ShareToWhatsapp();
    EXPECT_EQ(photo->State, States::Gameplay);

    std::vector<std::filesystem::path> pictures;
    for (const auto& e : std::filesystem::directory_iterator(SocialShare::OutboxFolder()))
        if (e.path().extension() == ".png") pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u) << "one share, one picture";
    // The text file has the same name as the picture and differs only in its extension.
    std::ifstream text(std::filesystem::path(pictures[0]).replace_extension(".txt"));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "@quiverdale") << "the default sharing text goes with it";
    PixelImage written = PixelImage::LoadPng(pictures[0].string());
    EXPECT_EQ(written.width, 6) << "the selected, older photo";
    // The mark 10 comes back as 10/255, about 0.039, in the first column of the last row. The
    // tolerance of 0.002 is smaller than one byte step, about 0.0039, so a neighbouring value
    // would fail.
    EXPECT_NEAR(written.At(0, written.height - 1).r, 10 / 255.0f, 0.002f);
}

TEST_F(PhotoAlbumTest, AShareThatCannotBeWrittenSaysSoAndLeavesNothingBehind) {
    Snap(6, 10);
    // A file where the outbox folder should be: neither the picture nor its text can be written.
    std::filesystem::create_directories(std::filesystem::path(SocialShare::OutboxFolder()).parent_path());
    // An ordinary file under the folder's name keeps the folder from being created, which makes
    // the write fail.
    std::ofstream(SocialShare::OutboxFolder()) << "in the way";
    // Static, so a share from an earlier test would otherwise look like a success here.
    SocialShare::lastShared.clear();
    photo->OpenSharePanel();
    photo->ShareToInstagram();
    EXPECT_EQ(photo->State, States::Gameplay) << "back to play all the same";
    EXPECT_EQ(SocialShare::notice, "Could not share to Instagram");
    EXPECT_GT(SocialShare::noticeSeconds, 0);
    EXPECT_TRUE(SocialShare::lastShared.empty()) << "the failed share does not count as shared";
    EXPECT_TRUE(std::filesystem::is_regular_file(SocialShare::OutboxFolder()));
    // Clears the path again, so that a later share can create its folder there.
    std::filesystem::remove(SocialShare::OutboxFolder());
}

TEST_F(PhotoAlbumTest, TheShutterStoresAPhotoWithTheWatermarkShownMeanwhile) {
    int heard = 0;
    // The watermark shows at once, but the photo is stored in one of the next frames, which is why
    // the counts are checked only after Frames(3).
    photo->TakePhoto();
    EXPECT_TRUE(Shown("Mark"));
    Frames(3);
    EXPECT_FALSE(Shown("Mark"));
    EXPECT_EQ(photo->PhotoCount(), 1) << "stored with no listener";
    EXPECT_TRUE(Shown("AlbumButton"));

    photo->OnPhotoTaken.Add(this, [&heard] { ++heard; });
    photo->TakePhoto();
    // Pressed again before a frame has passed. Both captures have to complete, taking the count
    // from 1 to 3 and calling the listener twice.
    photo->TakePhoto();
    Frames(3);
    EXPECT_EQ(photo->PhotoCount(), 3) << "a press during a capture is a photo of its own";
    EXPECT_EQ(heard, 2);
}

TEST_F(PhotoAlbumTest, TheSharesZoomKeepsThePrintOnANarrowScreenAndTheAlbumPutsItBack) {
    // The screen size is static, so it is saved here and put back at the end.
    const int width = Screen::width, height = Screen::height;
    SceneObject* print = scene->Find("Canvas/Photo/Print");
    LayoutRect* rect = print->GetComponent<LayoutRect>();
    const Canvas* canvas = Get<Canvas>("Canvas");
    // Without this the zoom would stand still during Run, because its tween would follow the
    // halted game time.
    Tweens::SetIgnoreTimeScaleByDefault(true);  // as the game's UI animator sets it: the album holds the run
    Snap(6, 10);
    struct Case {
        int width, height;
        float x;                                        // where the zoomed print stands
    } cases[] = {{1280, 720, -170}, {1024, 768, -46}};  // 4:3: only far enough in
    // At 1.25 the print is 1300 wide and reaches 650 to either side. At x = -170 its left edge is
    // at -820, and at x = -46 it is at -696, which is what the narrower canvas has room for.
    for (const Case& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        photo->OpenPhotoAlbum();
        photo->OpenSharePanel();
        Run(0.5);
        // Positions count from the middle of the canvas, so its edges lie at plus and minus half
        // its width.
        float half = canvas->Size().x / 2;
        float reach = rect->size.x * print->LocalScale().x / 2;
        EXPECT_FLOAT_EQ(print->LocalScale().x, 1.25f) << c.width;
        EXPECT_NEAR(rect->position.x, c.x, 0.01f) << c.width;
        EXPECT_GE(rect->position.x - reach, -half) << c.width << ": the left edge is on the canvas";
        EXPECT_LE(rect->position.x + reach, half) << c.width;
        // Going back to the album has to undo both scale and shift, also when the screen's shape
        // gave a different x than the layout.
        photo->OpenPhotoAlbum();
        Run(0.5);
        EXPECT_FLOAT_EQ(print->LocalScale().x, 1) << c.width;
        EXPECT_NEAR(rect->position.x, -170, 0.01f) << c.width << ": back where it was laid out";
        photo->ContinueGamePlay();
        Run(0.5);
    }
    Screen::width = width;
    Screen::height = height;
    Tweens::SetIgnoreTimeScaleByDefault(false);
}

TEST_F(PhotoAlbumTest, AThumbnailKeepsWithinItsAuthoredSizeWhateverTheWindow) {
    auto* item = Get<PhotoPickItem>("Canvas/Photo/Album/Template");
    auto* rect = Get<LayoutRect>("Canvas/Photo/Album/Template");
    // The bound has to be set before the first Init, which changes the size itself. After the
    // first photo the thumbnail is 128 × 72, and the second one still has to grow to a width of
    // 256.
    rect->size = {256, 144};
    item->BtnSize = 0.2f;
    struct Case {
        float width, height;
        Vec2 size;
    };
    // In turn, so that a small photo's thumbnail does not shrink the bound for a later one.
    for (const Case& c : {Case{640, 360, {128, 72}}, Case{1680, 720, {256, 256 * 720.0f / 1680}},
                          Case{1024, 768, {192, 144}}, Case{2560, 1440, {256, 144}}}) {
        auto sprite = std::make_unique<Sprite>();
        sprite->pixels = {0, 0, c.width, c.height};
        item->Init(0, std::move(sprite));
        EXPECT_NEAR(rect->size.x, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect->size.y, c.size.y, 0.01f) << c.width << "x" << c.height;
    }
}
