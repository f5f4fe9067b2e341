/*
 * Turns queued input events into a state that holds still for a whole frame. Queue only stores
 * events; BeginFrame, meant to run once at the start of each frame, applies them to the fingers
 * and keys in g, and the query functions answer from there. down holds the fingers, all is its
 * copy for the frame, and world is all without the claimed ones. Claiming a finger or consuming a
 * key changes the answers at once, in mid-frame. Nothing here is locked, so calls have to come
 * from one thread at a time.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {
// Finger ids in a vector that keeps its room: a touch coming or going allocates nothing once a few
// fingers have been seen.
struct FingerSet {
    std::vector<int> ids;
    bool Has(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    void Add(int id) {
        if (!Has(id)) ids.push_back(id);
    }
    void Remove(int id) { std::erase(ids, id); }
};

struct State {
    std::vector<InputEvent> queue;  // in arrival order
    std::vector<Touch> all;
    std::vector<Touch> world;
    // A lifted finger stays in here until the next BeginFrame, so that its Ended or Canceled phase
    // can be read.
    std::vector<Touch> down;  // fingers currently on the screen, by id
    FingerSet claimed;
    FingerSet overUI;
    FingerSet changed;  // within BeginFrame: fingers that have changed phase this frame
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed{};
    std::array<bool, static_cast<size_t>(Key::Count)> released{};
    std::array<bool, static_cast<size_t>(Key::Count)> consumed{};    // until the next frame
    std::array<bool, static_cast<size_t>(Key::Count)> keyChanged{};  // within BeginFrame
    bool rightMouse = false;
    Vec2 pointer{0};
    float scroll = 0;

    // Room for a hand's fingers and a busy frame's events from the start, so that the first touches
    // of a game allocate nothing either.
    State() {
        constexpr size_t kFingers = 10;
        queue.reserve(64);
        all.reserve(kFingers);
        world.reserve(kFingers);
        down.reserve(kFingers);
        for (FingerSet* set : {&claimed, &overUI, &changed}) set->ids.reserve(kFingers);
    }

    Touch* Down(int id) {
        for (Touch& t : down)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};
State g;
size_t K(Key k) { return static_cast<size_t>(k); }
}  // namespace

namespace Input {
int TouchCount() { return static_cast<int>(g.world.size()); }
const Touch& GetTouch(int index) {
    if (index < 0 || static_cast<size_t>(index) >= g.world.size())
        throw std::out_of_range("no touch at that index");
    return g.world[static_cast<size_t>(index)];
}
const std::vector<Touch>& Touches() { return g.world; }
const std::vector<Touch>& AllTouches() { return g.all; }
// A consumed key reads as neither held, pressed nor released until the next frame; if it is still
// held then, GetKey reports it again.
bool GetKey(Key key) { return g.keys[K(key)] && !g.consumed[K(key)]; }
bool GetKeyDown(Key key) { return g.pressed[K(key)] && !g.consumed[K(key)]; }
bool GetKeyUp(Key key) { return g.released[K(key)] && !g.consumed[K(key)]; }
void ConsumeKey(Key key) {
    // Key::Count is the length of the arrays, so using it as an index would write past their end.
    if (key != Key::None && key != Key::Count) g.consumed[K(key)] = true;
}
bool GetButton(std::string_view name) {
    // Finger 0 counts whether it is claimed or not, and still does in the frame it is lifted.
    if (name == "Fire1") return g.Down(0) != nullptr;
    if (name == "Fire2") return g.rightMouse;
    return false;
}
Vec2 PointerPosition() { return g.pointer; }
float ScrollDelta() { return g.scroll; }

void ClaimTouch(int fingerId) {
    // The claim lasts until the finger is gone, and AllTouches goes on listing it.
    g.claimed.Add(fingerId);
    // This removes from the very vector that Touches hands out, so a loop over Touches must not
    // claim a finger and then carry on.
    std::erase_if(g.world, [&](const Touch& t) { return t.fingerId == fingerId; });
}
bool IsTouchClaimed(int fingerId) { return g.claimed.Has(fingerId); }
bool IsPointerOverUI(int fingerId) { return g.overUI.Has(fingerId); }
void SetPointerOverUI(int fingerId, bool over) {
    if (over)
        g.overUI.Add(fingerId);
    else
        g.overUI.Remove(fingerId);
}

void Queue(const InputEvent& event) { g.queue.push_back(event); }

void BeginFrame(float realTime) {
    // These marks last one frame; keys is left alone, since a held key stays held without new
    // events.
    g.pressed.fill(false);
    g.released.fill(false);
    g.consumed.fill(false);
    g.scroll = 0;
    // Fingers that ended last frame are gone; the rest stand still unless an event moves them.
    std::erase_if(g.down, [](const Touch& t) {
        bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // The claim is dropped only now, so that a claimed finger's last phase doesn't reach world
        // either; the same id may then come back unclaimed.
        if (gone) g.claimed.Remove(t.fingerId);
        return gone;
    });
    for (Touch& t : g.down) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A finger or a key changes at most once a frame; later events wait for the next.
    g.changed.ids.clear();
    g.keyChanged.fill(false);
    size_t taken = 0;
    // Stopping at the first event that has to wait keeps the queue in order. A tap whose down and
    // up arrive together shows Began in this frame and Ended in the next; without the wait, Began
    // would not be seen. Events behind it wait too, even those of other fingers.
    for (; taken < g.queue.size(); ++taken) {
        const InputEvent e = g.queue[taken];
        bool isFinger = e.kind == InputEvent::Kind::FingerDown || e.kind == InputEvent::Kind::FingerUp ||
                        e.kind == InputEvent::Kind::Cancel;
        if (isFinger && g.changed.Has(e.finger)) break;
        bool isKey = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
        if (isKey && e.key != Key::None && g.keyChanged[K(e.key)]) break;
        switch (e.kind) {
            case InputEvent::Kind::FingerDown: {
                Touch t;
                t.fingerId = e.finger;
                t.position = e.position;
                t.phase = TouchPhase::Began;
                t.startTime = realTime;
                // A second down without an up in between starts the touch anew instead of listing
                // the finger twice.
                if (Touch* was = g.Down(e.finger)) {
                    *was = t;
                } else {
                    // Inserting before the first larger id keeps the touches in order of finger
                    // id.
                    auto at = std::find_if(g.down.begin(), g.down.end(),
                                           [&](const Touch& d) { return d.fingerId > e.finger; });
                    g.down.insert(at, t);
                }
                g.changed.Add(e.finger);
                g.pointer = e.position;
                break;
            }
            case InputEvent::Kind::FingerMove: {
                if (Touch* t = g.Down(e.finger)) {
                    // Moves aren't held back, so several in one frame add up: going from x 10 to
                    // 14 to 20 gives a delta of 4 + 6 = 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A finger that began in this frame keeps Began, or its start would be missed;
                    // the delta still counts.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                g.pointer = e.position;
                break;
            }
            case InputEvent::Kind::FingerUp:
            case InputEvent::Kind::Cancel: {
                if (Touch* t = g.Down(e.finger)) {
                    t->position = e.position;
                    t->phase = e.kind == InputEvent::Kind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                }
                g.changed.Add(e.finger);
                break;
            }
            case InputEvent::Kind::KeyDown:
                if (e.key == Key::None) break;
                // Repeated downs while the key is already held don't count as new presses.
                if (!g.keys[K(e.key)]) g.pressed[K(e.key)] = true;
                g.keys[K(e.key)] = true;
                g.keyChanged[K(e.key)] = true;
                break;
            case InputEvent::Kind::KeyUp:
                if (e.key == Key::None) break;
                // A release without a press before it, say after Reset, isn't reported.
                if (g.keys[K(e.key)]) g.released[K(e.key)] = true;
                g.keys[K(e.key)] = false;
                g.keyChanged[K(e.key)] = true;
                break;
            case InputEvent::Kind::Scroll:
                g.scroll += e.scroll;
                break;
        }
    }
    // Events that have to wait move to the front of the queue for the next frame.
    g.queue.erase(g.queue.begin(), g.queue.begin() + static_cast<std::ptrdiff_t>(taken));
    g.all.assign(g.down.begin(), g.down.end());
    g.world.clear();
    for (auto& t : g.all)
        if (!g.claimed.Has(t.fingerId)) g.world.push_back(t);
}

// Queued events, held keys and claims are forgotten as well; the constructor of State reserves the
// room again.
void Reset() { g = State(); }

Key KeyFromName(std::string_view name) {
    static const std::pair<const char*, Key> names[] = {{"left", Key::Left},
                                                        {"right", Key::Right},
                                                        {"up", Key::Up},
                                                        {"down", Key::Down},
                                                        {"escape", Key::Escape},
                                                        {"back", Key::Back},
                                                        {"space", Key::Space},
                                                        {"enter", Key::Enter},
                                                        {"shift", Key::LeftShift},
                                                        {"tab", Key::Tab},
                                                        {"backspace", Key::Backspace},
                                                        {"a", Key::A},
                                                        {"d", Key::D},
                                                        {"f", Key::F},
                                                        {"m", Key::M},
                                                        {"p", Key::P},
                                                        {"r", Key::R},
                                                        {"s", Key::S},
                                                        {"w", Key::W},
                                                        {"f1", Key::F1},
                                                        {"f2", Key::F2},
                                                        {"f3", Key::F3},
                                                        {"f4", Key::F4},
                                                        {"f5", Key::F5},
                                                        {"f12", Key::F12}};
    for (auto& [n, k] : names)
        if (name == n) return k;
    // Names match exactly, in lower case; an unknown one gives Key::None.
    return Key::None;
}
}  // namespace Input
