/*
 * Moves a camera rig to a numbered room by setting the bounds, then the centre, then snapping to
 * any targets, behind a fade when the rig's object has CameraTransitions.
 */
#include "platform/CameraRig2D.h"

bool CameraRooms::EnterRoom(int number) {
    if (number < 0 || number >= static_cast<int>(rooms.size())) return false;
    CameraRig2D* rig = GetComponent<CameraRig2D>();
    if (!rig) rig = CameraRig2D::Instance();
    if (!rig) return false;
    Ref<CameraRig2D> rigRef = rig;
    Ref<CameraRooms> self = this;
    auto move = [rigRef, self, number] {
        // The rooms may have changed or gone while the view was fading.
        if (!rigRef || !self || number >= static_cast<int>(self->rooms.size())) return;
        const CameraRoom& room = self->rooms[static_cast<size_t>(number)];
        rigRef->SetBounds(room.boundsMin, room.boundsMax);
        rigRef->MoveTo(room.centre);
        // Comes last because it clamps to the bounds set above.
        rigRef->Snap();
        self->currentRoom = number;
    };
    if (CameraTransitions* t = rig->GetComponent<CameraTransitions>())
        t->Transition(move);
    else
        move();
    // With a transition, currentRoom changes only when the move runs, which may be later.
    return true;
}
