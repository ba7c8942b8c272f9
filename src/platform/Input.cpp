#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace {

struct Finger {
    int id = 0;
    Vector2 position;         // as reported
    Vector2 latchedPosition;  // as the last frame saw it
    bool down = false;        // still on the screen
    bool began = false;       // down since the last latch, not yet seen
    bool ended = false;       // lifted, not yet seen as ended
    bool canceled = false;
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool mousePresent = false;
    Vector2 mouse;
    std::array<bool, 3> held{}, pressed{}, released{};     // as reported
    std::array<bool, 3> frameHeld{}, frameDown{}, frameUp{};  // latched
    Vector2 scroll, frameScroll;
    std::string text, frameText;
    std::set<std::string, std::less<>> keysHeld, keysPressed;        // as reported
    std::set<std::string, std::less<>> frameKeysHeld, frameKeysDown;  // latched
};

std::string keyName(std::string_view name) {
    std::string n(name);
    if (n.size() == 1) n[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(n[0])));
    return n;
}

State& state() {
    static State s;
    return s;
}

Finger* finger(int id) {
    for (Finger& f : state().fingers) {
        if (f.id == id && !f.ended) return &f;
    }
    return nullptr;
}

bool validButton(int b) { return b >= 0 && b < 3; }

}  // namespace

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = state().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return state().touches; }

bool Input::mousePresent() { return state().mousePresent; }
Vector3 Input::mousePosition() { return {state().mouse.x, state().mouse.y, 0.0f}; }
bool Input::GetMouseButton(int b) { return validButton(b) && state().frameHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return validButton(b) && state().frameDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return validButton(b) && state().frameUp[static_cast<std::size_t>(b)]; }
Vector2 Input::mouseScrollDelta() { return state().frameScroll; }
const std::string& Input::inputString() { return state().frameText; }
bool Input::GetKey(std::string_view name) { return state().frameKeysHeld.contains(keyName(name)); }
bool Input::GetKeyDown(std::string_view name) { return state().frameKeysDown.contains(keyName(name)); }

void Input::ReportTouchDown(int fingerId, Vector2 position) {
    if (finger(fingerId)) return;  // already down
    Finger f;
    f.id = fingerId;
    f.position = f.latchedPosition = position;
    f.down = f.began = true;
    state().fingers.push_back(f);
}

void Input::ReportTouchMove(int fingerId, Vector2 position) {
    if (Finger* f = finger(fingerId)) f->position = position;
}

void Input::ReportTouchUp(int fingerId, Vector2 position) {
    if (Finger* f = finger(fingerId)) {
        f->position = position;
        f->down = false;
        f->ended = true;
    }
}

void Input::ReportTouchCancel(int fingerId) {
    if (Finger* f = finger(fingerId)) {
        f->down = false;
        f->ended = f->canceled = true;
    }
}

void Input::ReportMouseMove(Vector2 position) {
    state().mousePresent = true;
    state().mouse = position;
}

void Input::ReportMouseButton(int button, bool down) {
    if (!validButton(button)) return;
    State& s = state();
    s.mousePresent = true;
    const auto b = static_cast<std::size_t>(button);
    if (down && !s.held[b]) s.pressed[b] = true;
    if (!down && s.held[b]) s.released[b] = true;
    s.held[b] = down;
}

void Input::ReportScroll(Vector2 delta) { state().scroll += delta; }

void Input::ReportText(std::string_view utf8) { state().text.append(utf8); }

void Input::ReportKey(std::string_view name, bool down) {
    State& s = state();
    std::string key = keyName(name);
    if (down) {
        if (s.keysHeld.insert(key).second) s.keysPressed.insert(std::move(key));
    } else {
        s.keysHeld.erase(key);
    }
}

void Input::Latch() {
    State& s = state();
    s.touches.clear();
    std::vector<Finger> kept;
    for (Finger& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.latchedPosition;
        if (f.began) {
            // First seen now, even when it has lifted already: the end
            // follows in the next frame.
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.latchedPosition = f.position;
        s.touches.push_back(t);
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) kept.push_back(f);
    }
    s.fingers = std::move(kept);

    for (std::size_t b = 0; b < 3; ++b) {
        s.frameDown[b] = s.pressed[b];
        s.frameUp[b] = s.released[b];
        s.frameHeld[b] = s.held[b];
        s.pressed[b] = s.released[b] = false;
    }
    s.frameScroll = s.scroll;
    s.scroll = {};
    s.frameText.swap(s.text);
    s.text.clear();
    // A key pressed and released within one frame is held for that frame.
    s.frameKeysHeld = s.keysHeld;
    s.frameKeysHeld.insert(s.keysPressed.begin(), s.keysPressed.end());
    s.frameKeysDown.clear();
    s.frameKeysDown.swap(s.keysPressed);
}

void Input::Reset() { state() = State{}; }
