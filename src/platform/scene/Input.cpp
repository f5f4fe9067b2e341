#include "platform/Input.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>

namespace {
struct State {
    std::deque<InputEvent> queue;
    std::vector<Touch> all;
    std::vector<Touch> world;
    std::map<int, Touch> down;  // fingers currently on the screen
    std::set<int> claimed;
    std::set<int> overUI;
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed{};
    std::array<bool, static_cast<size_t>(Key::Count)> released{};
    std::array<bool, static_cast<size_t>(Key::Count)> consumed{};  // until the next frame
    bool rightMouse = false;
    Vec2 pointer{0};
    float scroll = 0;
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
bool GetKey(Key key) { return g.keys[K(key)] && !g.consumed[K(key)]; }
bool GetKeyDown(Key key) { return g.pressed[K(key)] && !g.consumed[K(key)]; }
bool GetKeyUp(Key key) { return g.released[K(key)] && !g.consumed[K(key)]; }
void ConsumeKey(Key key) {
    if (key != Key::None && key != Key::Count) g.consumed[K(key)] = true;
}
bool GetButton(std::string_view name) {
    if (name == "Fire1") return g.down.count(0) > 0;
    if (name == "Fire2") return g.rightMouse;
    return false;
}
Vec2 PointerPosition() { return g.pointer; }
float ScrollDelta() { return g.scroll; }

void ClaimTouch(int fingerId) {
    g.claimed.insert(fingerId);
    std::erase_if(g.world, [&](const Touch& t) { return t.fingerId == fingerId; });
}
bool IsTouchClaimed(int fingerId) { return g.claimed.count(fingerId) > 0; }
bool IsPointerOverUI(int fingerId) { return g.overUI.count(fingerId) > 0; }
void SetPointerOverUI(int fingerId, bool over) {
    if (over)
        g.overUI.insert(fingerId);
    else
        g.overUI.erase(fingerId);
}

void Queue(const InputEvent& event) { g.queue.push_back(event); }

void BeginFrame(float realTime) {
    g.pressed.fill(false);
    g.released.fill(false);
    g.consumed.fill(false);
    g.scroll = 0;
    // Fingers that ended last frame are gone; the rest stand still unless an event moves them.
    for (auto it = g.down.begin(); it != g.down.end();) {
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
            g.claimed.erase(it->first);
            it = g.down.erase(it);
        } else {
            it->second.phase = TouchPhase::Stationary;
            it->second.deltaPosition = {0, 0};
            ++it;
        }
    }
    std::set<int> changed;  // a finger changes phase at most once a frame; later events wait
    std::set<Key> keysChanged;
    while (!g.queue.empty()) {
        InputEvent e = g.queue.front();
        bool isFinger = e.kind == InputEvent::Kind::FingerDown || e.kind == InputEvent::Kind::FingerUp ||
                        e.kind == InputEvent::Kind::Cancel;
        if (isFinger && changed.count(e.finger)) break;
        bool isKey = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
        if (isKey && keysChanged.count(e.key)) break;
        g.queue.pop_front();
        switch (e.kind) {
            case InputEvent::Kind::FingerDown: {
                Touch t;
                t.fingerId = e.finger;
                t.position = e.position;
                t.phase = TouchPhase::Began;
                t.startTime = realTime;
                g.down[e.finger] = t;
                changed.insert(e.finger);
                g.pointer = e.position;
                break;
            }
            case InputEvent::Kind::FingerMove: {
                auto it = g.down.find(e.finger);
                if (it != g.down.end()) {
                    it->second.deltaPosition += e.position - it->second.position;
                    it->second.position = e.position;
                    if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
                }
                g.pointer = e.position;
                break;
            }
            case InputEvent::Kind::FingerUp:
            case InputEvent::Kind::Cancel: {
                auto it = g.down.find(e.finger);
                if (it != g.down.end()) {
                    it->second.position = e.position;
                    it->second.phase =
                        e.kind == InputEvent::Kind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                }
                changed.insert(e.finger);
                break;
            }
            case InputEvent::Kind::KeyDown:
                if (e.key == Key::None) break;
                if (!g.keys[K(e.key)]) g.pressed[K(e.key)] = true;
                g.keys[K(e.key)] = true;
                keysChanged.insert(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                if (e.key == Key::None) break;
                if (g.keys[K(e.key)]) g.released[K(e.key)] = true;
                g.keys[K(e.key)] = false;
                keysChanged.insert(e.key);
                break;
            case InputEvent::Kind::Scroll:
                g.scroll += e.scroll;
                break;
        }
    }
    g.all.clear();
    for (auto& [id, t] : g.down) g.all.push_back(t);
    g.world.clear();
    for (auto& t : g.all)
        if (!g.claimed.count(t.fingerId)) g.world.push_back(t);
}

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
    return Key::None;
}
}  // namespace Input
