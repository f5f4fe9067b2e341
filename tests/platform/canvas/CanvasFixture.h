#pragma once
// An app with a canvas scene written inline, and real touches in canvas units. The window is 1280 x 720
// unless a test resizes it, so one canvas unit is 2/3 of a pixel.
#include "../scene/SceneFixture.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/canvas/CanvasSystem.h"

/// Counts the touches game code gets to see.
class WorldTouchProbe : public SceneComponent {
public:
    static void Describe(Type<WorldTouchProbe>& type) { type.FIELD(seen); }
    int seen = 0;

private:
    void OnFrame() override { seen += Input::TouchCount(); }
};

class CanvasFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] { RegisterComponent<WorldTouchProbe>("WorldTouchProbe"); });
    }
    Scene* Open(const std::string& yaml) {
        Write("scenes/Ui.yaml", yaml);
        Scene* s = Scenes::Load("Ui");
        Frames(1);
        return s;
    }
    SceneObject* Find(const std::string& path) { return Scenes::Find("Ui")->Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    float Scale() const { return static_cast<float>(Screen::height) / 1080.0f; }
    Vec2 Pixels(Vec2 canvas) const { return canvas * Scale(); }

    void Down(Vec2 canvas, int finger = 1) {
        Input::Queue({InputEvent::Kind::FingerDown, finger, Pixels(canvas)});
        Frames(1);
    }
    void Move(Vec2 canvas, int finger = 1) {
        Input::Queue({InputEvent::Kind::FingerMove, finger, Pixels(canvas)});
        Frames(1);
    }
    void Up(Vec2 canvas, int finger = 1) {
        Input::Queue({InputEvent::Kind::FingerUp, finger, Pixels(canvas)});
        Frames(1);
    }
    void Tap(Vec2 canvas) {
        Down(canvas);
        Up(canvas);
    }
    const CanvasLayout& Layout() { return app->System<CanvasSystem>()->LastLayout(); }
};
