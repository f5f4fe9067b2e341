#include "platform/services/ServiceSystem.h"

#include <algorithm>
#include <exception>

#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/ModalPopup.h"
#include "platform/SocialShare.h"
#include "platform/Time.h"
#include "platform/TouchGestures.h"

void ServiceSystem::Post(std::function<void()> completion, const Referable* owner) {
    if (!completion) return;
    ServiceSystem* queue = App::Exists() ? App::Current().System<ServiceSystem>() : nullptr;
    if (!queue) {
        completion();
        return;
    }
    queue->_pending.push_back({std::move(completion), owner ? owner->Id() : RefId{}, owner != nullptr});
}

ServiceSystem::ServiceSystem() {
    // A new app starts clean, as its declared statics do.
    TouchGestures::Reset();
    GameServices::ForgetOrders();
    ModalPopup::Clear();
}

void ServiceSystem::BeginFrame() {
    // The canvas has had the touches (the dialog's own among them); before the gestures and the game.
    _dialog.HandleInput();
    TouchGestures::Update();
    if (SocialShare::noticeSeconds > 0)
        SocialShare::noticeSeconds = std::max(0.0f, SocialShare::noticeSeconds - Time::unscaledDeltaTime);
    if (_pending.empty()) return;
    // Completions may post more; those wait for the frame after.
    _running.swap(_pending);
    for (auto& item : _running) {
        if (item.owned && !Referable::Resolve(item.owner)) continue;
        try {
            item.run();
        } catch (const std::exception& e) {
            // Like a component's callback: logged, and the frame goes on.
            Log::Fault("service completion", e.what());
        }
    }
    _running.clear();
}

void ServiceSystem::Quit() { ModalPopup::Clear(); }

void RegisterServiceTypes() {
    RegisterRecord<GameServices>("GameServices");
    RegisterRecord<SocialShare>("SocialShare");
    RegisterRecord<ModalPopup>("ModalPopup");
    RegisterRecord<TouchGestures>("TouchGestures");
}

void InstallServiceSystem(App& app) { app.AddSystem(std::make_unique<ServiceSystem>()); }
