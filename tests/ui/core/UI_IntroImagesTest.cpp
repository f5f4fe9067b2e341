// The loading and intro pictures: which one the Load state shows, and how long a picture holds the run.
#include <filesystem>

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/PixelImage.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UI_IntroImages.h"
#include "ui/core/UI_Manager.h"

namespace {

// The manager starts in None with only its loading pictures wired up. The picture group starts at
// alpha 0 and the top picture switched off and transparent, so whatever a test sees on screen was
// put there by a state change or a Fade call.
class IntroImages : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        OpenCanvas(
            "    UIAnimation: {}\n"
            "    UI_Manager: {currentState: None, ui_introImages: Loading}\n",
            "      - name: Loading\n"
            "        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}\n"
            "        UI_CorePanel: {}\n"
            "        UI_IntroImages: {_img: Images/Picture, _imgTopPanel: Images/Top, _group: Images}\n"
            "        children:\n"
            "          - name: Images\n"
            "            CanvasGroup: {alpha: 0}\n"
            "            children:\n"
            "              - name: Picture\n"
            "                CanvasImage: {}\n"
            "              - name: Top\n"
            "                active: false\n"
            "                CanvasImage: {color: \"#ffffff00\"}\n"
            "      - name: Globals\n"
            "        Globals: {}\n");
        images = Get<UI_IntroImages>("UI/Loading");
        ui = Get<UI_Manager>("UI");
        ASSERT_TRUE(images && ui);
    }
    float GroupAlpha() const { return Get<CanvasGroup>("UI/Loading/Images")->alpha; }
    UI_IntroImages* images = nullptr;
    UI_Manager* ui = nullptr;
};

}  // namespace

TEST_F(IntroImages, OnlyTheStartLevelShowsTheIntroPicture) {
    LevelData first, other;
    // Both levels are default-made and equal in content, so the intro is picked by which object is
    // to be played, not by its fields. A null level counts as not being the start level.
    Globals::GameGlobals->StartLevel = &first;
    struct Case {
        LevelData* toPlay;
        bool intro;
    } cases[] = {{&first, true}, {&other, false}, {nullptr, false}};
    for (const Case& c : cases) {
        PersistantData::LevelDataToPlay = c.toPlay;
        ui->SetUIState(UIState::Load);
        EXPECT_EQ(Find("UI/Loading/Images/Top")->ActiveSelf(), c.intro);
        EXPECT_EQ(images->isImageDone, !c.intro);
        // Leaving Load matters for the next case, since a state already in force is not entered
        // again. The 5 s then outlast the longest hold of a picture, so no case inherits a running
        // one.
        ui->SetUIState(UIState::LevelSelect);
        RunFor(5);
    }
    // The level is a local and this pointer is static, so it must not be left pointing at it.
    PersistantData::LevelDataToPlay = nullptr;
}

TEST_F(IntroImages, APictureHoldsTheRunForItsFadeAndZoom) {
    int done = 0;
    // The address of the counter serves as the listener's key. Nothing is removed by hand
    // afterwards, because the event empties its own list once raised.
    images->onTopImageIsDone.Add(&done, [&] { ++done; });
    ui->Fade(false, LoadImage::Intro);
    // The hold ends somewhere between 4.1 s and 4.4 s after the request.
    RunFor(4.1);
    EXPECT_FALSE(images->isImageDone);
    RunFor(0.3);
    EXPECT_TRUE(images->isImageDone);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(images->onTopImageIsDone.Count(), 0) << "listeners are dropped once it has been raised";

    ui->Fade(false, LoadImage::Storm);
    RunFor(2);
    // At 2 s the storm picture would still be holding the run. Asking for the loading image
    // releases it in the same call, with no frame in between.
    ui->Fade(false, LoadImage::Load);
    EXPECT_TRUE(images->isImageDone) << "the loading image never holds a run";
}

TEST_F(IntroImages, FadingOutRightAfterAFadeInWaitsHalfASecond) {
    ui->Fade(false, LoadImage::Load);
    // Two frames, so the fade-in has only just begun when the fade-out is asked for.
    RunFor(0.04);
    ui->Fade(true, LoadImage::Load);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1) << "the fade-in completes at once";
    // This brings the time since the fade-in began to 0.5 s, and the picture is still whole. The
    // next 0.8 s cover the rest of the wait and the fade itself.
    RunFor(0.46);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    RunFor(0.8);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    EXPECT_FALSE(Get<CanvasGroup>("UI/Loading/Images")->blocksTouches) << "gone, it lets touches through";
}

TEST_F(IntroImages, AFadedOutLoadingScreenClosesButOneShownAgainStays) {
    SceneObject* loading = Find("UI/Loading");
    // Into the hub from no screen at all, as the boot goes: the picture fades and the panel goes.
    ui->SetUIState(UIState::CharacterSelect);
    EXPECT_TRUE(loading->ActiveSelf());
    // Covers the wait, the fade and the closing of the panel. The same 1.4 s are used again below
    // to show a case where the panel must not close.
    RunFor(1.4);
    EXPECT_FALSE(loading->ActiveSelf());

    // Shown again before a fade-out ends, it stays up.
    ui->Fade(false, LoadImage::Load);
    RunFor(0.5);
    ui->Fade(true, LoadImage::Load);
    // Still short of the end of the fade-out, so the next call has to cancel it. The 2 s that
    // follow would be enough for a fade-out left running to close the panel.
    RunFor(0.3);
    ui->Fade(false, LoadImage::Load);
    RunFor(2);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);

    // A top image keeps it on while it zooms, though faded out.
    ui->Fade(false, LoadImage::Intro);
    ui->Fade(true, LoadImage::Load);
    RunFor(1.4);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(images->isImageDone);
}

TEST_F(IntroImages, APictureWaitsForItsPageButNotForever) {
    // A page made by Later and never sent up here (this app draws nothing): the wait runs out.
    std::string file = (std::filesystem::temp_directory_path() / "qd-intro-page.png").string();
    // A real file is needed, because the texture is read from disk on a worker when the picture is
    // asked for.
    ASSERT_TRUE(PixelImage(8, 8, 4).SavePng(file));
    std::unique_ptr<Texture> page = Texture::Later(file);
    Sprite picture;
    picture.texture = page.get();
    images->IntroImage = &picture;
    CanvasImage* top = Get<CanvasImage>("UI/Loading/Images/Top");
    // Stands for an earlier picture caught halfway through its fade-in.
    top->color.a = 0.5f;

    ui->Fade(false, LoadImage::Intro);
    EXPECT_EQ(Texture::PreparingCount(), 1) << "its page is read on a worker";
    // Just under the one-second limit of the wait. The 0.2 s further down step over it, to 1.1 s.
    RunFor(0.9);
    EXPECT_EQ(top->color.a, 0) << "a part faded-in picture goes while the page is read";
    EXPECT_NE(top->sprite, &picture) << "not drawn before its page is up";
    RunFor(0.2);
    EXPECT_EQ(top->sprite, &picture);
    EXPECT_GT(top->color.a, 0) << "after a second it fades in all the same";
    // 5.2 s since the request, and 5.3 s after the next step. Less the one-second wait, the hold
    // ends between 4.2 s and 4.3 s, which fits the bounds of a picture that did not wait: the wait
    // is added to the hold, not taken from it.
    RunFor(4.1);
    EXPECT_FALSE(images->isImageDone) << "the fade and zoom are whole";
    RunFor(0.1);
    EXPECT_TRUE(images->isImageDone);

    // A loading image asked for while the picture still waits ends the wait.
    ui->Fade(false, LoadImage::Intro);
    ui->Fade(false, LoadImage::Load);
    // Longer than the wait could last, so a picture that was still pending would have appeared by
    // now and set isImageDone back to false.
    RunFor(1.5);
    EXPECT_TRUE(images->isImageDone);
    EXPECT_FALSE(Find("UI/Loading/Images/Top")->ActiveSelf());
    // The component holds a bare pointer to a local sprite, which in turn points at the page. The
    // pointer is cleared first, then the page is freed, then its file removed.
    images->IntroImage = nullptr;
    page.reset();
    std::filesystem::remove(file);
}
