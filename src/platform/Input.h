#pragma once
// Touches and keys, one frame at a time. The mouse is finger 0. Input is queued, so a tap shorter
// than a frame is still seen: its touch begins in one frame and ends in the next.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};  // pixels from the lower left of the screen
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float startTime = 0;  // real time when it began
};

enum class Key {
    None,
    Left,
    Right,
    Up,
    Down,
    Escape,
    Back,
    Space,
    Enter,
    LeftShift,
    Tab,
    Backspace,
    A,
    D,
    F,
    M,
    P,
    R,
    S,
    W,
    F1,
    F2,
    F3,
    F4,
    F5,
    F12,
    Count
};

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Scroll, Cancel } kind;
    int finger = 0;
    Vec2 position{0};  // pixels from the lower left
    Key key = Key::None;
    float scroll = 0;
};

namespace Input {
int TouchCount();
/// The touches of this frame not taken by the UI canvas; throws std::out_of_range beyond them.
const Touch& GetTouch(int index);
const std::vector<Touch>& Touches();
/// Every touch of this frame, the UI's too.
const std::vector<Touch>& AllTouches();
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// Whoever acts on a key first (a dialog on the back key) takes it: for the rest of this frame
/// GetKey, GetKeyDown and GetKeyUp report nothing for it.
void ConsumeKey(Key key);
/// Named buttons: "Fire1" (left mouse or first finger), "Fire2" (right mouse).
bool GetButton(std::string_view name);
Vec2 PointerPosition();
float ScrollDelta();
/// The UI calls this for a finger it handles; the world no longer sees that touch.
void ClaimTouch(int fingerId);
bool IsTouchClaimed(int fingerId);
/// Whether the pointer (or `fingerId`) is over an element of the UI that takes touches.
bool IsPointerOverUI(int fingerId = 0);

// For the host and the driver.
void Queue(const InputEvent& event);
/// Applies the queued events for one frame.
void BeginFrame(float realTime);
void Reset();
Key KeyFromName(std::string_view name);
/// Set by the canvas each frame: which fingers are over touchable UI.
void SetPointerOverUI(int fingerId, bool over);
}  // namespace Input
