#pragma once
// The cameras' place in the frame, after OnAfterFrame and before drawing: the rigs take back last
// frame's shake, the virtual cameras follow their targets, the drivers blend them onto the main camera,
// then the rigs follow, shake and tell their triggers. Components enter these lists when made and
// leave when destroyed; each skips whatever is not active.
#include <vector>

#include "platform/App.h"

class CameraRig2D;
class CameraTrigger;
class VirtualCamera;
class VirtualCameraDriver;

class CameraSystem : public AppSystem {
public:
    void UpdateCameras() override;

    static std::vector<CameraRig2D*>& Rigs();
    static std::vector<CameraTrigger*>& Triggers();
    static std::vector<VirtualCamera*>& VirtualCameras();
    static std::vector<VirtualCameraDriver*>& Drivers();

    template <class T>
    static void Enter(std::vector<T*>& list, T* item) {
        list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

/// Declares the camera components; part of the platform's registration.
void RegisterCameraTypes();
void InstallCameraSystem(App& app);
