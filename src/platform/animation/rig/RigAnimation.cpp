/*
 * Plays a skeletal rig on a scene object and raises its handlers for the clips' named events. The
 * rig data loads on first use: Play, QueueClip and the setters reach it through Rig(), which runs
 * Initialise while there is no data. While enabled, the component is in the RigSystem, whose pass
 * calls Animate once a frame.
 */
#include "platform/animation/rig/RigAnimation.h"

#include "platform/Log.h"
#include "platform/SkeletalRig.h"
#include "platform/Time.h"

namespace {
RigSystem* System() { return RigSystem::Of<RigSystem>(); }
}  // namespace

RigAnimation::RigAnimation() : _rig(std::make_unique<SkeletalRig>()) {}

// The system holds raw pointers, so this one must go; a second Remove after OnDisabled does
// nothing.
RigAnimation::~RigAnimation() {
    if (RigSystem* system = System()) system->Remove(this);
}

SkeletalRig& RigAnimation::Rig() {
    if (!_rig->HasData()) Initialise(false);
    return *_rig;
}

// Without rig data to load it returns early, so Rig() can still hand out an empty rig and tries
// again on the next call.
void RigAnimation::Initialise(bool overwrite) {
    if (_rig->HasData() && !overwrite) return;
    if (!rig || !rig->Data()) return;
    _rig->Reset(rig->Data());
    if (_noticeListener == 0) {
        // The player keeps its listeners across a reset, so this is added once.
        _noticeListener = _rig->Player().notices.Add([this](const RigNotice& notice) {
            if (notice.kind != RigNotice::Kind::Event) return;
            auto it = onEvent.find(notice.event->name);
            if (it != onEvent.end()) it->second.Raise();
        });
    }
    // Authored names that the rig lacks are content mistakes, which the content check must see.
    if (!skin.empty() && !_rig->SetSkin(skin))
        Log::Fault(Path(), fmt::format("the rig has no skin '{}'", skin));
    _rig->SetFlipX(flipX);
    if (!startClip.empty() && !_rig->Play(0, startClip, loop))
        Log::Fault(Path(), fmt::format("the rig has no clip '{}'", startClip));
    // The setup pose, or the start clip's first frame, shows before the first frame runs.
    _rig->Update(0);
}

RigPlayback RigAnimation::Play(int track, const std::string& clip, bool loopClip) {
    return Rig().Play(track, clip, loopClip);
}

void RigAnimation::QueueClip(int track, std::string clip, bool loopClip, float delay) {
    Rig().Queue(track, clip, loopClip, delay);
}

void RigAnimation::ClearTrack(int track) { Rig().Player().Clear(track); }

void RigAnimation::SetTrackWeight(int track, float weight) {
    Rig().Player().Current(track).SetWeight(weight);
}

// The field is set first, so a load triggered by Rig(), or a later Initialise, applies the same
// flip.
void RigAnimation::SetFlipX(bool flip) {
    flipX = flip;
    Rig().SetFlipX(flip);
}

// A refused name leaves `skin` at its former value, which Initialise would apply again.
bool RigAnimation::SetSkin(std::string name) {
    if (!Rig().SetSkin(name)) return false;
    skin = std::move(name);
    return true;
}

// Unlike Rig(), this never loads the data.
void RigAnimation::Advance(float seconds) {
    if (!_rig->HasData()) return;
    // Copied on each step, so a changed timeScale counts from the next Advance.
    _rig->Player().timeScale = timeScale;
    _rig->Update(seconds);
    std::string_view playing = _rig->Player().Current(0).ClipName();
    if (playing != currentClip) currentClip.assign(playing);
}

void RigAnimation::Animate() { Advance(Time::deltaTime); }

void RigAnimation::OnEnabled() {
    if (RigSystem* system = System()) system->Add(this);
}

void RigAnimation::OnDisabled() {
    if (RigSystem* system = System()) system->Remove(this);
}
