/*
 * Keeps one render target and one texture copy for the component's lifetime and moves the picture
 * from the first to the second. OnCreate points the source camera at the target and sizes the
 * panel once. After each drawn frame RTImage renders, reads the pixels back and refills the copy,
 * which OnAfterFrame then sets on the material. The destructor undoes both links.
 */
#include "flight/decor/DynamicRenderTexture.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/RenderTarget.h"
#include "platform/SceneObject.h"
#include "platform/Texture.h"

void DynamicRenderTexture::Describe(Type<DynamicRenderTexture>& type) {
    type.FIELD(_sourceCam).FIELD(_targetCam).FIELD(_targetMat).FIELD(_targetPanel);
}

DynamicRenderTexture::DynamicRenderTexture() = default;
DynamicRenderTexture::~DynamicRenderTexture() {
    // Neither the camera nor the material may keep pointing at what goes with this component.
    if (Camera* cam = _sourceCam.Get(); cam && _t && cam->targetTexture == _t.get())
        cam->targetTexture = nullptr;
    if (_targetMat && _copy && _targetMat->GetTexture("_MainTex") == _copy.get())
        _targetMat->SetTexture("_MainTex", nullptr);
}

Vec3 DynamicRenderTexture::PanelScale(float h, int width, int height) {
    // With h = 5 on a 1920 by 1080 screen this gives about (17.8, 10, 0.1); a height of 0 gives
    // width 0 instead of dividing by zero.
    return {height > 0 ? 2 * h * float(width) / float(height) : 0, 2 * h, 0.1f};
}

void DynamicRenderTexture::OnCreate() {
    const bool graphics = App::Exists() && App::Current().Options().graphics;
    if (graphics) {
        try {
            _t = std::make_unique<RenderTarget>(std::max(Screen::width / 2, 1),
                                                std::max(Screen::height / 2, 1));
        } catch (const std::exception& e) {
            Log::Error("{}: no picture for the live camera: {}", Path(), e.what());
        }
    }
    if (Camera* cam = _sourceCam.Get(); cam && _t) cam->targetTexture = _t.get();
    if (SceneObject* panel = _targetPanel.Get()) {
        const Camera* main = Camera::Main();
        panel->SetLocalScale(PanelScale(main ? main->orthographicSize : 0, Screen::width, Screen::height));
    }
}

Texture* DynamicRenderTexture::RTImage(Camera* cam) {
    if (!_t || !cam) return nullptr;
    RenderTarget* before = cam->targetTexture;
    cam->targetTexture = _t.get();
    cam->Render();
    // The camera passed in need not be _sourceCam, so its own target is put back.
    cam->targetTexture = before;
    PixelImage pixels = _t->ReadPixels();
    RenderTarget::BindScreen(Screen::width, Screen::height);
    // An empty read falls back on the last copy, or on null before the first one, in which case
    // OnAfterFrame leaves the material alone.
    if (pixels.Empty()) return _copy.get();
    if (!_copy || _copy->Width() != pixels.width || _copy->Height() != pixels.height)
        _copy = std::make_unique<Texture>(pixels);
    else
        _copy->Upload(pixels.pixels);
    return _copy.get();
}

void DynamicRenderTexture::OnAfterFrame() {
    // A frame that is not drawn (a host may skip drawing, as the driver does) needs no picture.
    if (!_targetMat || !App::Exists() || !App::Current().drawEnabled) return;
    if (Texture* copy = RTImage(_sourceCam.Get())) _targetMat->SetTexture("_MainTex", copy);
}
