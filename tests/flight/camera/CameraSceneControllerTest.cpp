// The main camera's switches by main game state: listener, screen effects and the graphics setting;
// the level camera's constant shakes and its one target.
#include <gtest/gtest.h>

#include "core/RegisterCore.h"
#include "core/save/SaveLoad.h"
#include "flight/camera/CameraSceneController.h"
#include "flight/camera/RegisterCamera.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Builds a Main scene from YAML written in SetUp, loads it in Open and drives
// CameraSceneController through its own setters or the HQ toggle. The tests read the outcome off
// neighbouring components on the camera object: the listener's enabled flag, the effect stack's
// profile, and the rig's shaker and targets. The member pointers are null until Open has run, and
// must be looked up again whenever the app is replaced.
class CameraStates : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("data/camera/hub.yaml", "type: ScreenEffectProfile\nsaturation: 1.2\n");
        Write("data/camera/level.yaml", "type: ScreenEffectProfile\ncontrast: 1.1\n");
        Write("data/camera/shakes.yaml",
              "type: ShakePresets\npresets:\n  Shake_GoingFast: {strength: [0.5, 0.35], vibrato: 12}\n");
        Write("scenes/Main.yaml", R"(objects:
  - name: Main Camera
    at: [0, 0, -104]
    Camera: {}
    CameraRig2D: {smoothTime: 0}
    CameraTransitions: {}
    ScreenEffectStack: {}
    AudioListener: {}
    CameraSceneController:
      _audioListener: .
      _mainMenuProfile: camera/hub
      _levelsProfile: camera/level
      _useEffectsToggle: /Settings/HQ
  - name: Settings
    children:
      - {name: HQ, Toggle: {}}
  - name: Pip
    at: [30, 20]
)");
    }
    // Kept apart from SetUp so that a test can call it twice: the second call builds a new app
    // over the same save and refreshes every pointer.
    void Open() {
        MakeApp([] {
            RegisterCore();
            RegisterCamera();
        });
        scene = Scenes::Load("Main");
        Frames(1);
        SceneObject* main = scene->Find("Main Camera");
        control = main->GetComponent<CameraSceneController>();
        stack = main->GetComponent<ScreenEffectStack>();
        ears = main->GetComponent<AudioListener>();
        toggle = scene->Find("Settings/HQ")->GetComponent<Toggle>();
    }
    // Has to match the key the controller stores under, or the check that nothing is stored yet
    // would pass without proving anything.
    std::string Key() const { return SaveLoad::GetPath() + "?tag=HQgraphics"; }
    // The tests compare profiles by address, so they rely on Load giving the same object for a
    // path as the scene's slot received.
    const ScreenEffectProfile* Hub() { return Resources::Load<ScreenEffectProfile>("camera/hub"); }
    const ScreenEffectProfile* Level() { return Resources::Load<ScreenEffectProfile>("camera/level"); }

    Scene* scene = nullptr;
    CameraSceneController* control = nullptr;
    ScreenEffectStack* stack = nullptr;
    AudioListener* ears = nullptr;
    Toggle* toggle = nullptr;
};
}  // namespace

TEST_F(CameraStates, EachStateHasItsListenerAndProfileWhileTheSettingIsOn) {
    Open();
    EXPECT_TRUE(control->useImageEffects) << "never stored: on";
    EXPECT_TRUE(toggle->isOn);
    EXPECT_FALSE(SaveStore::Exists(Key())) << "stored only when changed";

    struct Step {
        MainGameState state;
        bool setting;
        bool listening;
        const ScreenEffectProfile* profile;
    };
    // Order matters, as each row starts from what the last one left. The editor row expects the
    // level's values only because it follows levels; after mainMenu it would expect the listener
    // on and the hub's profile.
    const Step steps[] = {
        {MainGameState::mainMenu, true, true, Hub()},    {MainGameState::levels, true, false, Level()},
        {MainGameState::editor, true, false, Level()},  // editor touches neither
        {MainGameState::mainMenu, false, true, nullptr}, {MainGameState::levels, false, false, nullptr},
        {MainGameState::levels, true, false, Level()},
    };
    for (const Step& s : steps) {
        // Called only on a change, so rows with an unchanged setting test the state switch by
        // itself.
        if (s.setting != control->UseImageEffect()) control->SetUseImageEffect(s.setting);
        control->SetCameraState(s.state);
        EXPECT_EQ(ears->Enabled(), s.listening);
        EXPECT_EQ(stack->profile, s.profile);
    }
}

TEST_F(CameraStates, TheSettingChangesAtOnceAndIsKept) {
    Open();
    control->SetCameraState(MainGameState::mainMenu);
    // Going through the toggle also covers its link to the controller's flag, the stack and the
    // save.
    toggle->SetIsOn(false);  // the player's switch
    EXPECT_FALSE(control->useImageEffects);
    EXPECT_EQ(stack->profile, nullptr) << "the hub's effects go at once";
    EXPECT_FALSE(SaveStore::Load<bool>(Key()));

    // A new app on the same save reads it back.
    SaveStore::Flush();
    // The old app goes before the new one is opened, so the setting read next comes from the save
    // and not from live components.
    app.reset();
    Open();
    EXPECT_FALSE(control->useImageEffects);
    EXPECT_FALSE(toggle->isOn);
    // This state would put the level profile on the stack if the loaded setting were on, so a null
    // profile shows the setting governs the new app too.
    control->SetCameraState(MainGameState::levels);
    EXPECT_EQ(stack->profile, nullptr);
}

TEST_F(CameraStates, ShakesAndTheTargetGoToTheLevelCamera) {
    Open();
    CameraRig2D* rig = scene->Find("Main Camera")->GetComponent<CameraRig2D>();
    control->StartShake("Shake_GoingFast");
    Frames(30);
    EXPECT_TRUE(rig->Shaker().ConstantShaking());
    control->StopShake();
    Frames(30);  // 0.6 s: the 0.3 s fade is over
    EXPECT_FALSE(rig->Shaker().ConstantShaking());

    // A target is already there, so a count of one afterwards shows that SetCameraTarget replaces
    // the list. Had it added the pip, the midpoint would lie between the two objects.
    rig->AddTarget(scene->Find("Settings"), 1, 1, 0, {0, 0});
    control->SetCameraTarget(scene->Find("Pip"));
    ASSERT_EQ(rig->Targets().size(), 1u);
    Frames(2);
    EXPECT_EQ(Vec2(rig->TargetsMidpoint()), Vec2(30, 20));
}
