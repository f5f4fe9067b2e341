/*
 * Builds a timeline through a handle. The handle only names a SequenceTween that the TweenSystem
 * holds, so each edit looks the node up again through Editable, has Take move the tween over to
 * the sequence, and then places it.
 */
#include "platform/animation/tween/Sequence.h"

#include "platform/Log.h"
#include "platform/animation/tween/SequenceTween.h"
#include "platform/animation/tween/TweenSystem.h"

Sequence::Sequence() {
    if (TweenSystem* system = TweenSystem::CurrentOrNull())
        static_cast<TweenHandle&>(*this) = system->Add(std::make_unique<SequenceTween>(*system));
}

SequenceTween* Sequence::Editable() {
    TweenSystem& system = TweenSystem::Current();
    TweenNode* node = system.Find(*this);
    if (!node) {
        // Only the TweenHandle part is replaced, so this same Sequence object now names the new
        // node.
        static_cast<TweenHandle&>(*this) = system.Add(std::make_unique<SequenceTween>(system));
        node = system.Find(*this);
    }
    if (node->Begun()) {
        Log::Warning("a sequence cannot change once it plays");
        return nullptr;
    }
    // The cast holds because this handle is filled from the two Add calls here, both of which are
    // given a SequenceTween.
    return static_cast<SequenceTween*>(node);
}

bool Sequence::Take(SequenceTween& sequence, const TweenHandle& tween) {
    TweenSystem& system = TweenSystem::Current();
    TweenNode* node = system.Find(tween);
    // A tween that is no longer found, or that the system will not hand over, is left off the
    // timeline.
    if (!node || !system.Adopt(sequence, *node)) return false;
    // Prepare has to come before Place, which reads Total(): a pause at the end of a nested
    // sequence reaches its duration only in Prepare.
    node->Prepare();
    return true;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceTween* sequence = Editable(); sequence && Take(*sequence, tween))
        sequence->Place(sequence->End(), *TweenSystem::Current().Find(tween));
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // Place records the same start again, so several Joins in a row all line up with one another.
    // Pauses and calls in between do not move that start.
    if (SequenceTween* sequence = Editable(); sequence && Take(*sequence, tween))
        sequence->Place(sequence->LastStart(), *TweenSystem::Current().Find(tween));
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (SequenceTween* sequence = Editable(); sequence && Take(*sequence, tween))
        sequence->Place(seconds, *TweenSystem::Current().Find(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTween* sequence = Editable()) sequence->AddPause(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback call) {
    if (SequenceTween* sequence = Editable()) sequence->PlaceCall(sequence->End(), std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, TweenCallback call) {
    // A call past the end lengthens the sequence: at 3 s in a 2 s timeline it makes 3 s.
    if (SequenceTween* sequence = Editable()) sequence->PlaceCall(seconds, std::move(call));
    return *this;
}
