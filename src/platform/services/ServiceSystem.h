#pragma once
// The services in the frame. Completions of the services (a score reported, scores loaded) run at the start
// of the next frame, never inside the call that asked, so a caller is never re-entered half-way. A completion
// whose owner has been destroyed by then is dropped. Without an app there is no next frame: it runs at once.
#include <functional>
#include <vector>

#include "platform/App.h"
#include "platform/Ref.h"
#include "platform/services/ModalPopupView.h"
#include "platform/services/ShareNotice.h"

class ServiceSystem : public AppSystem {
public:
    ServiceSystem();
    static void Post(std::function<void()> completion, const Referable* owner = nullptr);
    void BeginFrame() override;
    void UpdateCameras() override {
        _dialog.Update();
        _notice.Update();
    }
    /// The dialog on screen goes with the app.
    void Quit() override;
    int Pending() const { return static_cast<int>(_pending.size()); }

private:
    struct Item {
        std::function<void()> run;
        RefId owner;
        bool owned = false;
    };
    std::vector<Item> _pending, _running;
    ShareNotice _notice;
    ModalPopupView _dialog;
};

/// Declares the services' statics for content and the driver; part of the platform's registration.
void RegisterServiceTypes();
void InstallServiceSystem(App& app);
