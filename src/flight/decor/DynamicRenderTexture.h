#pragma once
// A live camera picture on a panel: the source camera draws into a picture of half the screen's
// width and height, which after each frame is copied into a texture and given to the target material
// as its main texture. The panel is sized to the main camera's view, at the screen's shape.
//
// The copy texture is made once and refilled each drawn frame. Without graphics there is no picture
// and the material keeps its texture.
#include <memory>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Camera;
class Material;
class RenderTarget;
class Texture;

class DynamicRenderTexture : public SceneComponent {
public:
    static void Describe(Type<DynamicRenderTexture>& type);

    /// The panel's local scale for a main camera of orthographic size `h` on a screen of `width` by
    /// `height` pixels: (2 h width / height, 2 h, 0.1).
    static Vec3 PanelScale(float h, int width, int height);
    /// Draws `cam` into the picture now and copies it into the copy texture, which it returns; null
    /// without a picture or camera.
    Texture* RTImage(Camera* cam);

    Ref<Camera> _sourceCam;
    Ref<Camera> _targetCam;  // not read
    Material* _targetMat = nullptr;
    Ref<SceneObject> _targetPanel;
    std::unique_ptr<RenderTarget> _t;

    DynamicRenderTexture();
    ~DynamicRenderTexture() override;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    std::unique_ptr<Texture> _copy;
};
