/*
 * Runs photo mode from the shutter to sharing. TakePhoto starts ScreenshotEncode, which captures
 * the screen, stores the photo at the front of PhotoLibrary and then tells the listeners.
 * ChangeState moves between the album, edit, share and gameplay panels; opening the album fills
 * the thumbnails from the library and selects one, whose sprite the large photo borrows. Album
 * indices therefore count from the newest photo, and a new photo shifts the older ones by one.
 * Init empties all this for a new run.
 */
#include "ui/photo/PhotoModeManager.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/RenderTarget.h"
#include "platform/SceneObject.h"
#include "platform/SocialShare.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/UI_Manager.h"
#include "ui/photo/AlbumButtonCounter.h"
#include "ui/photo/PhotoObject.h"
#include "ui/photo/PhotoPickItem.h"

namespace {

constexpr float PanelTweenSeconds = 0.25f;
constexpr float PrintMargin = 24;  // canvas units kept clear beside a zoomed print
constexpr float FlightDelaySeconds = 0.3f;
// A full album is a warning, not a danger: warm orange, since pink-red means "this kills".
const Color CounterFullColor = Colors::Hex("#e59a3c");

// Without graphics a photo still gets its objects and tag counts, but no pixels and no texture.
bool HasScreen() { return App::Exists() && App::Current().Options().graphics; }

}  // namespace

void PhotoModeManager::Describe(Type<PhotoModeManager>& type) {
    type.FIELD(OnPhotoTaken)
        .FIELD(sharingText)
        .FIELD(photoEditPanel)
        .FIELD(photoAlbumPanel)
        .FIELD(photoSharingPanel);
    type.FIELD(photoAlbumPhotoPicker).FIELD(photoAlbumButton).FIELD(GalleryButtons).FIELD(State);
    type.FIELD(Flash).FIELD(PhotoResult).FIELD(WaterMark).FIELD(PhotoPickItem);
    type.FIELD(MaxPhotoAmount).FIELD(FirstGalleryPhoto).FIELD(MaxGalleryButtons).FIELD(PhotoResultBG);
    type.FIELD(counter).FIELD(activeItem);
    // The name PhotoCount already belongs to a method here, so the field behind it is published by
    // hand.
    type.Field("PhotoCount", [](auto*) { return &PhotoModeManager::_photoCountShown; });
    type.ACTION(Init).ACTION(ResetEvent).ACTION(TakePhoto).ACTION(OpenPhotoPanel).ACTION(OpenPhotoAlbum);
    type.ACTION(OpenEditPhoto).ACTION(OpenSharePanel).ACTION(ContinueGamePlay);
    type.ACTION(ShareToTwitter).ACTION(ShareToFacebook).ACTION(ShareToInstagram).ACTION(ShareToWhatsapp);
    type.ACTION(ShowAlbumPanel).ACTION(ActivateGalleryButtons).ACTION(UpdatePhotoResult);
    type.ACTION(UpdateGalleryButtonCount).ACTION(UpdateAlbumCounter).ACTION(SetGameStateFlight);
    type.ACTION(GetAllPhotoObjectsInScene).ACTION(LoadSavedScreenshots);
}

PhotoModeManager::PhotoModeManager() = default;
PhotoModeManager::~PhotoModeManager() = default;

// Accepts an empty reference, and leaves an object alone that is already in the wanted state.
void PhotoModeManager::ActivateObject(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

namespace {
void ShowImage(const Ref<CanvasImage>& image, bool on) {
    if (image) PhotoModeManager::ActivateObject(&image->Object(), on);
}
}  // namespace

void PhotoModeManager::Init() {
    if (!counter && photoAlbumButton) counter = photoAlbumButton->GetComponent<AlbumButtonCounter>();
    // The counter turned red in the last run; an empty album starts in the label's own colour.
    if (AlbumButtonCounter* c = counter.Get()) c->RestoreColor();
    ShowImage(PhotoResult, false);
    ActivateObject(photoSharingPanel, false);
    ShowImage(WaterMark, false);
    // Copies are made only while the list is empty, so later runs reuse the same thumbnails and
    // just hide them here.
    MakeThumbnails();
    for (const auto& thumbnail : GalleryButtons) ActivateObject(thumbnail, false);
    if (::PhotoPickItem* item = activeItem.Get()) item->IsSelected(false);
    activeItem.Reset();
    // The image lets go of its plain pointer before the sprite it may be showing is destroyed.
    if (CanvasImage* result = PhotoResult.Get()) result->sprite = nullptr;
    _resultSprite.reset();
    PhotoLibrary.clear();
    tex.reset();
    _photoCountShown = 0;
    ScreenShotGallery.clear();
    // The photographable objects belong to the level, so each run looks for them afresh.
    GetAllPhotoObjectsInScene();
    ActivateObject(photoAlbumButton, false);
    // A restart from the album would otherwise leave the album's state standing, and the album
    // could not be opened again: the new run starts in Gameplay with the album's panels closed.
    if (State != PhotoModeStates::Gameplay) {
        ActivateObject(photoAlbumPanel, false);
        ActivateObject(photoEditPanel, false);
        ShowImage(Flash, false);
        // Set directly: ChangeState would also unpause the game and schedule the switch to flight.
        State = PhotoModeStates::Gameplay;
    }
}

void PhotoModeManager::MakeThumbnails() {
    if (!GalleryButtons.empty() || !PhotoPickItem || !photoAlbumPhotoPicker) return;
    SceneObject& original = PhotoPickItem->Object();
    for (int i = 0; i < MaxPhotoAmount; ++i) {
        SceneObject* copy = original.Clone(photoAlbumPhotoPicker.Get());
        copy->SetPosition(Vec3(0));
        copy->SetEuler(original.Euler());
        copy->SetName(original.Name() + std::to_string(i + 1));
        // A template cannot name the scene's photo mode; each copy learns it here.
        if (::PhotoPickItem* item = copy->GetComponent<::PhotoPickItem>(); item && !item->PhotoManager)
            item->PhotoManager = this;
        GalleryButtons.push_back(copy);
    }
}

::PhotoPickItem* PhotoModeManager::Thumbnail(int index) const {
    // The index is a slot in the gallery, not a photo in the album; a bad slot or a lost object
    // gives null.
    if (index < 0 || index >= static_cast<int>(GalleryButtons.size())) return nullptr;
    SceneObject* object = GalleryButtons[size_t(index)].Get();
    return object ? object->GetComponent<::PhotoPickItem>() : nullptr;
}

void PhotoModeManager::OpenPhotoPanel() {
    ShowImage(WaterMark, false);
    ActivateObject(photoSharingPanel, false);
    // Folded flat in height, so that the share state can unfold it from 0 to 1.
    if (photoSharingPanel) photoSharingPanel->SetLocalScale(Vec3(1, 0, 1));
    ShowImage(Flash, false);
    ShowImage(PhotoResult, false);
}

void PhotoModeManager::TakePhoto() {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::G_TakePhoto);
    // Shown before the routine starts, so that the watermark is part of the captured frame.
    ShowImage(WaterMark, true);
    // Each press has its own capture: a second press during one yields a second photo.
    StartRoutine(ScreenshotEncode());
}

ResumableRoutine PhotoModeManager::ScreenshotEncode() {
    // The frame must be drawn, UI and watermark included, even where frames are drawn only on demand.
    if (App::Exists()) App::Current().RequestDraw();
    // The capture waits for the end of the frame, when the watermark switched on by TakePhoto has
    // been drawn.
    co_await EndOfFrame();
    PixelImage pixels;
    if (HasScreen()) pixels = CaptureScreen(Screen::width, Screen::height);
    if (pixels.Empty()) Log::Warning("photo: no screen to capture; the photo keeps only what it shows");
    co_await NextFrame();
    // The objects are judged now, a frame after the pixels.
    AddPhoto(std::move(pixels));
    co_await NextFrame();
    ShowImage(WaterMark, false);
    if (CanvasImage* flash = Flash.Get()) {
        ShowImage(Flash, true);
        flash->color.a = 1;
        // A fade left from the previous photo would go on lowering the alpha just set to 1. The
        // new one ignores the time scale, so it also finishes while the game is paused.
        Tweens::Kill(*flash);
        Tween(*flash).Fade(0, 0.35f).IgnoreTimeScale().OnComplete([this] { ShowImage(Flash, false); });
    }
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetPreviousState();
    UpdateAlbumCounter();
    // Listeners come last: they find the new photo already at the front of the album, which
    // EnableOnPhoto relies on, and the counter up to date.
    if (OnPhotoTaken.Count() > 0) OnPhotoTaken.Raise();
}

void PhotoModeManager::AddPhoto(PixelImage pixels) {
    PhotoContents photo;
    if (!pixels.Empty()) {
        // The texture is built from the pixels before they are moved into the photo; after the
        // move there would be nothing left to read.
        if (HasScreen()) photo.PhotoTexture = std::make_shared<Texture>(pixels);
        photo.pixels = std::move(pixels);
    }
    tex = photo.PhotoTexture;
    photo.AddPhotoObjects(GetPhotoObjectsOnScreen());
    PhotoLibrary.push_front(std::move(photo));
    // Photos arrive one at a time, so only one can leave the range that keeps pixels. With a limit
    // of 3, the fourth photo makes the size 4, and index 3, the oldest, drops its pixels. The
    // entry itself stays, so its tags still count for requirements.
    if (PhotoLibrary.size() > size_t(MaxPhotosWithPixels))
        PhotoLibrary[size_t(MaxPhotosWithPixels)].DropPixels();
}

void PhotoModeManager::UpdateAlbumCounter() {
    const int n = PhotoCount();
    _photoCountShown = n;
    // The label is written only from 1 to MaxPhotoAmount and changes colour at the limit. With a
    // limit of 10, an eleventh photo leaves "10" standing in the warning colour and the button
    // visible.
    if (n >= 1 && n <= MaxPhotoAmount) {
        ActivateObject(photoAlbumButton, true);
        if (AlbumButtonCounter* c = counter.Get())
            if (CanvasText* label = c->Text.Get()) {
                label->SetText(std::to_string(n));
                if (n == MaxPhotoAmount) label->color = CounterFullColor;
            }
        return;
    }
    ActivateObject(photoAlbumButton, n > 0);
}

// Asking for the current state does nothing. State is assigned only after the case has run, so
// code called from a case still sees the old state.
void PhotoModeManager::ChangeState(PhotoModeStates newState) {
    if (newState == State) return;
    GameManager* run = GameManager::gameManager.Get();
    auto tweenBackdrop = [this](float scale) { ZoomPrint(scale); };
    switch (newState) {
        case PhotoModeStates::PhotoAlbum:
            ActivateObject(photoEditPanel, false);
            // Returns the print to normal size and place after the share state has enlarged it to
            // 1.25.
            tweenBackdrop(1);
            ShowAlbumPanel();
            break;
        case PhotoModeStates::PhotoEdit:
            ActivateObject(photoEditPanel, true);
            break;
        case PhotoModeStates::PhotoShare:
            ActivateObject(photoEditPanel, false);
            ActivateObject(photoSharingPanel, true);
            // Grows from the zero height that OpenPhotoPanel and the return to gameplay leave
            // behind.
            if (photoSharingPanel) Tween(photoSharingPanel).ScaleY(1, PanelTweenSeconds);
            ActivateObject(photoAlbumPanel, false);
            tweenBackdrop(1.25f);
            break;
        case PhotoModeStates::Gameplay:
            if (Pip_QuestController* quests = Pip_QuestController::Instance()) quests->SetQuestUIActive(true);
            // The flight state follows after a short delay, and SetGameStateFlight checks the game
            // state again when it fires.
            CallLater("SetGameStateFlight", FlightDelaySeconds);
            ShowImage(Flash, false);
            ShowImage(PhotoResult, false);
            ActivateObject(photoEditPanel, false);
            ActivateObject(photoSharingPanel, false);
            ActivateObject(photoAlbumPanel, false);
            if (PhotoResult) PhotoResult->Object().SetLocalScale(Vec3(1));
            if (photoSharingPanel) photoSharingPanel->SetLocalScale(Vec3(1, 0, 1));
            // Leaving photo mode restores normal time and lifts the pause, whichever panel was
            // open.
            Time::timeScale = 1;
            if (run) run->UnpauseGame();
            ActivateObject(photoAlbumButton, PhotoCount() > 0);
            break;
    }
    State = newState;
}

// Scales the print and shifts it sideways just enough to keep it on the canvas. Tweens still
// running on the object or its rectangle are stopped first, or they would pull against the new
// ones.
void PhotoModeManager::ZoomPrint(float scale) {
    SceneObject* print = PhotoResultBG.Get();
    if (!print) return;
    Tweens::Kill(*print);
    LayoutRect* rect = print->GetComponent<LayoutRect>();
    if (rect) Tweens::Kill(*rect);
    Tween(PhotoResultBG).Scale(scale, PanelTweenSeconds);
    if (!rect) return;
    // The position is remembered at the first zoom and each target starts from it; reading the
    // current one would add up earlier shifts.
    if (!_printPosition) _printPosition = rect->position;
    Vec2 to = *_printPosition;
    if (const Canvas* canvas = print->GetComponentInParent<Canvas>()) {
        // On a canvas 1000 wide, room is 476. A print 600 wide at scale 1.25 reaches 375, so x
        // must lie within 101 of zero: 150 becomes 101. At scale 1 it reaches 300, the bound is
        // 176, and 150 stays.
        float room = canvas->Size().x / 2 - PrintMargin;
        float reach = rect->size.x * scale / 2;
        // A print too wide for the canvas is centred; the bounds would otherwise cross, and clamp
        // needs the lower one first.
        to.x = reach >= room ? 0 : std::clamp(to.x, reach - room, room - reach);
    }
    Tween(*rect).Field(&LayoutRect::position).To(to, PanelTweenSeconds);
}

void PhotoModeManager::ShowAlbumPanel() {
    // SetGameStateFlight later looks for this album state; without it the return to flight would
    // not happen.
    if (GameManager* run = GameManager::gameManager.Get())
        run->SetGameState(GameManager::GameStates::AlbumMode);
    ActivateObject(photoAlbumPanel, true);
    ActivateObject(photoSharingPanel, false);
    ActivateGalleryButtons(true);
}

void PhotoModeManager::UpdateGalleryButtonCount() {
    // An empty album leaves the old number standing, so the gallery also checks each index against
    // the photo count.
    if (PhotoCount() > 0) MaxGalleryButtons = std::min(PhotoCount(), MaxPhotoAmount);
}

void PhotoModeManager::UpdatePhotoResult(bool isOn) {
    CanvasImage* result = PhotoResult.Get();
    if (!result) return;
    // The image's pointer is cleared before its sprite is freed, then a sprite of the newest photo
    // is made. If that photo has no texture, the image stays without a sprite.
    result->sprite = nullptr;
    _resultSprite.reset();
    if (!PhotoLibrary.empty() && PhotoLibrary.front().PhotoTexture) {
        _resultSprite = ConvertTexToSprite(*PhotoLibrary.front().PhotoTexture);
        result->sprite = _resultSprite.get();
    }
    if (isOn) {
        ShowImage(PhotoResult, true);
        return;
    }
    Tweens::Kill(result->Object());
    ShowImage(PhotoResult, false);
}

void PhotoModeManager::ActivateGalleryButtons(bool isOn) {
    UpdateGalleryButtonCount();
    // Has to come before the thumbnails are filled: the large photo may still point to a sprite
    // that a thumbnail owns, and must let go before Init hands that thumbnail a new one.
    UpdatePhotoResult(isOn);
    if (!isOn) {
        for (int i = 0; i < MaxGalleryButtons; ++i)
            if (i < static_cast<int>(GalleryButtons.size()) && GalleryButtons[size_t(i)]) {
                ActivateObject(GalleryButtons[size_t(i)], false);
                Tween(GalleryButtons[size_t(i)]).Scale(0, PanelTweenSeconds);
            }
        return;
    }
    ::PhotoPickItem* first = nullptr;
    for (int i = 0; i < static_cast<int>(GalleryButtons.size()); ++i) {
        // With FirstGalleryPhoto at 3, slot 2 shows photo 5 of the album.
        const int index = FirstGalleryPhoto + i;
        // A slot past the album, or a photo whose pixels the album no longer keeps, shows nothing.
        const bool filled = i < MaxGalleryButtons && index >= 0 && index < PhotoCount() &&
                            PhotoLibrary[size_t(index)].HasPixels();
        ActivateObject(GalleryButtons[size_t(i)], filled);
        if (!filled) continue;
        ::PhotoPickItem* item = Thumbnail(i);
        if (!item) continue;
        // Switching the gallery off shrinks the thumbnails to 0, so the full scale is put back
        // here.
        GalleryButtons[size_t(i)]->SetLocalScale(Vec3(1));
        const PhotoContents& photo = PhotoLibrary[size_t(index)];
        item->Init(index, photo.PhotoTexture ? ConvertTexToSprite(*photo.PhotoTexture) : nullptr,
                   photo.PhotoTexture);
        if (!first) first = item;
    }
    // The first filled slot becomes the selection and replaces the sprite set by
    // UpdatePhotoResult. If no slot is filled, the earlier sprite and selection stay.
    if (first) SetActivePhotoPickItem(first);
}

// Passing null only clears the selection; the large photo keeps what it shows.
void PhotoModeManager::SetActivePhotoPickItem(::PhotoPickItem* item) {
    if (::PhotoPickItem* old = activeItem.Get()) old->IsSelected(false);
    activeItem = item;
    if (!item) return;
    if (CanvasImage* result = PhotoResult.Get()) {
        // The thumbnail owns the sprite; the large photo's own one is let go.
        result->sprite = const_cast<Sprite*>(item->ShownSprite());
        _resultSprite.reset();
    }
    item->IsSelected(true);
}

void PhotoModeManager::SetGameStateFlight() {
    // A restart or a level end may have come in the meantime; only a run the album holds flies on.
    GameManager* run = GameManager::gameManager.Get();
    if (run && run->getGameState() == GameManager::GameStates::AlbumMode)
        run->SetGameState(GameManager::GameStates::Flight);
}

// The list is a snapshot: an object that becomes active after the scan is missing from photos
// until the next one.
void PhotoModeManager::GetAllPhotoObjectsInScene() {
    PhotoObjectsInScene.clear();
    for (PhotoObject* object : FindAllOfType<PhotoObject>(false))
        if (object->IsActive() && object->isActive) PhotoObjectsInScene.emplace_back(object);
}

std::vector<PhotoObject*> PhotoModeManager::GetPhotoObjectsOnScreen() const {
    std::vector<PhotoObject*> seen;
    // Objects destroyed since the scan give null here and are passed over.
    for (const Ref<PhotoObject>& ref : PhotoObjectsInScene)
        if (PhotoObject* object = ref.Get(); object && object->IsVisibleInPhoto()) seen.push_back(object);
    return seen;
}

// The caller owns the sprite and has to keep it for as long as an image points to it.
std::unique_ptr<Sprite> PhotoModeManager::ConvertTexToSprite(const Texture& texture) {
    auto sprite = std::make_unique<Sprite>(Sprite::Whole(texture, 100));
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

void PhotoModeManager::Share(int app) {
    // The selected thumbnail's photo, else the newest: the full capture, not the thumbnail.
    const PhotoContents* photo = nullptr;
    // The item's myID is read as an album index: 2 means PhotoLibrary[2]. If that photo has lost
    // its pixels, nothing is shared; the newest photo stands in only when no valid item is
    // selected.
    if (const ::PhotoPickItem* item = activeItem.Get(); item && item->myID >= 0 && item->myID < PhotoCount())
        photo = &PhotoLibrary[size_t(item->myID)];
    else if (!PhotoLibrary.empty())
        photo = &PhotoLibrary.front();
    if (photo && photo->HasPixels())
        SocialShare::Share(static_cast<ShareApp>(app), sharingText, photo->pixels);
    else
        Log::Warning("photo: nothing to share");
    // Sharing ends photo mode in either case, even when there was nothing to send.
    ChangeState(PhotoModeStates::Gameplay);
}

void PhotoModeManager::ShareToTwitter() { Share(static_cast<int>(ShareApp::Twitter)); }
void PhotoModeManager::ShareToFacebook() { Share(static_cast<int>(ShareApp::Facebook)); }
void PhotoModeManager::ShareToInstagram() { Share(static_cast<int>(ShareApp::Instagram)); }
void PhotoModeManager::ShareToWhatsapp() { Share(static_cast<int>(ShareApp::WhatsApp)); }

void PhotoModeManager::LoadSavedScreenshots() {
    for (const std::string& name : Resources::List("Screenshots", ".png")) {
        // Each file has its own try, so one that fails is logged and the rest still load.
        try {
            // Stored before the sprite is made, so the texture outlives this loop.
            Textures.push_back(Texture::Later(Resources::ContentRoot() + "/Screenshots/" + name + ".png"));
            ScreenShotGallery.push_back(ConvertTexToSprite(*Textures.back()));
        } catch (const std::exception& e) {
            Log::Warning("photo: {}", e.what());
        }
    }
}

// Drops the listeners of other classes too. They have to subscribe again, as EnableOnPhoto does at
// each quest start.
void PhotoModeManager::ResetEvent() { OnPhotoTaken.Clear(); }

void PhotoModeManager::OnDisabled() { ResetEvent(); }
