#pragma once
// The shared chore of rigs, timelines and animators: keep the active components of one kind and step
// each once a frame, in the animation phase (after routines, before OnAfterFrame).
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"

/// T has `void Animate()` and `std::string Path() const`. Components join in OnEnabled and leave in
/// OnDisabled and their destructor, through Join and Leave.
template <class T>
class AnimatedSystem : public AppSystem {
public:
    void Animate() override {
        _animating = true;
        // One switched on during the pass is stepped this frame too; one switched off leaves a gap.
        for (size_t i = 0; i < _members.size(); ++i) {
            T* member = _members[i];
            if (!member) continue;
            try {
                member->Animate();
            } catch (const std::exception& e) {
                Log::Fault(member->Path(), e.what());
            }
        }
        _animating = false;
        std::erase(_members, nullptr);
    }

    void Add(T* member) {
        if (std::find(_members.begin(), _members.end(), member) == _members.end()) _members.push_back(member);
    }
    void Remove(T* member) {
        auto it = std::find(_members.begin(), _members.end(), member);
        if (it == _members.end()) return;
        if (_animating)
            *it = nullptr;
        else
            _members.erase(it);
    }
    int Count() const {
        return static_cast<int>(std::count_if(_members.begin(), _members.end(), [](T* m) { return m; }));
    }

    /// The app's system of type S, or null outside an app or before it is installed.
    template <class S>
    static S* Of() {
        return App::Exists() ? App::Current().System<S>() : nullptr;
    }

private:
    std::vector<T*> _members;
    bool _animating = false;
};
