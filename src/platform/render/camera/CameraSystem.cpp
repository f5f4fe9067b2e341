/*
 * Steps the cameras in an order that matters: the rigs' shake comes off first so that virtual
 * cameras and drivers work from the unshaken pose, the rigs then place and shake the camera again,
 * and the triggers check last, once the rigs have moved. The lists hold plain pointers, which
 * components must take out before they die.
 */
#include "platform/render/camera/CameraSystem.h"

#include <exception>

#include "platform/CameraRig2D.h"
#include "platform/Log.h"
#include "platform/VirtualCameraRig.h"

// Built on first use, so entering does not depend on the order of static set-up; the other lists
// work alike.
std::vector<CameraRig2D*>& CameraSystem::Rigs() {
    static std::vector<CameraRig2D*> list;
    return list;
}
std::vector<CameraTrigger*>& CameraSystem::Triggers() {
    static std::vector<CameraTrigger*> list;
    return list;
}
std::vector<VirtualCamera*>& CameraSystem::VirtualCameras() {
    static std::vector<VirtualCamera*> list;
    return list;
}
std::vector<VirtualCameraDriver*>& CameraSystem::Drivers() {
    static std::vector<VirtualCameraDriver*> list;
    return list;
}

namespace {
/// Runs one component's step; a fault is logged with its path, as for any callback.
template <class C, class F>
void Guarded(C* c, F step) {
    // Catching here lets the remaining components have their turn. Only exceptions derived from
    // std::exception are caught.
    try {
        step(c);
    } catch (const std::exception& e) {
        Log::Fault(c->Path(), e.what());
    }
}
}  // namespace

void CameraSystem::UpdateCameras() {
    // Indexes rather than iterators: a step may make or destroy components.
    for (size_t i = 0; i < Rigs().size(); ++i)
        if (Rigs()[i]->IsActive()) Guarded(Rigs()[i], [](CameraRig2D* r) { r->RemoveShakeOffset(); });
    for (size_t i = 0; i < VirtualCameras().size(); ++i)
        Guarded(VirtualCameras()[i], [](VirtualCamera* v) { v->UpdateCamera(); });
    for (size_t i = 0; i < Drivers().size(); ++i)
        if (Drivers()[i]->IsActive())
            Guarded(Drivers()[i], [](VirtualCameraDriver* d) { d->UpdateDriver(); });
    for (size_t i = 0; i < Rigs().size(); ++i)
        if (Rigs()[i]->IsActive()) Guarded(Rigs()[i], [](CameraRig2D* r) { r->UpdateRig(); });
    ++CameraRig2D::updateCount;
    for (size_t i = 0; i < Triggers().size(); ++i)
        Guarded(Triggers()[i], [](CameraTrigger* t) { t->CheckTargets(); });
}
