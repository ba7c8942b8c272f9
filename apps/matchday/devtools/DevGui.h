#pragma once
// The developer tools' drawing layer: one Dear ImGui context drawn over the
// game's frame in its window (the library's OpenGL 3 backend, on the
// window's OpenGL ES 3 context), fed the window's SDL events and the
// scripted user's events before the game. A pointer that goes down on one
// of its windows is its own until it lifts, and while one of its text
// fields is edited the keys and the typed text are too; the game hears
// nothing of them. Only with a window: headless there is no layer, and the
// tools' workings run without their drawing.
//
// The layer's input is queued and handed to its frames in order, one press
// or release a frame, so that a widget sees every click and key however
// many come between two frames (a scripted tap goes down in one frame and
// up in the next).
// Each widget a tool names (Mark) is a point in the window, where it stood
// in the last frame drawn: the scripts' @NAME.
#include <SDL2/SDL_events.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace game::dev {

class DevGui {
public:
    enum class Phase { Down, Move, Up };

    // The window's graphics context is current; throws std::runtime_error
    // when the backend cannot start on it.
    DevGui(int width, int height);
    ~DevGui();
    DevGui(const DevGui&) = delete;
    DevGui& operator=(const DevGui&) = delete;

    // A window event; true when the layer took it.
    bool OnEvent(const SDL_Event& e);
    // The scripted user's events (window pixels from the top-left corner;
    // keys by the window's key names); true when the layer took them.
    bool Pointer(Phase phase, float x, float y);
    bool Key(const std::string& name);
    bool Text(const std::string& text);

    // One frame of the layer over the picture drawn: `draw` makes the
    // tools' windows; then they are drawn over the window's contents.
    void Frame(int width, int height, double seconds, const std::function<void()>& draw);

    // Names the last widget made (inside a frame's `draw`).
    static void Mark(const std::string& name);
    // Where the named widget's middle stood in the last frame; false when it was not drawn.
    bool Point(const std::string& name, float& x, float& y) const;

private:
    struct Input {
        enum class Kind { Move, Down, Up, Wheel, KeyDown, KeyUp, Text } kind;
        float x = 0, y = 0;  // Move, Down, Up: the pointer; Wheel: y the steps
        int key = 0;         // KeyDown, KeyUp: the scan code
        std::string text;    // Text

        static Input Pointer(Kind kind, float x, float y) { return {kind, x, y, 0, {}}; }
        static Input Key(Kind kind, int key) { return {kind, 0, 0, key, {}}; }
        static Input Typed(std::string text) { return {Kind::Text, 0, 0, 0, std::move(text)}; }
    };

    // A point of the window inside one of the layer's windows of the last frame.
    bool over(float x, float y) const;
    // One of the layer's text fields is being edited.
    bool typing() const;
    void queue(Input input) { inputs_.push_back(std::move(input)); }

    // A finger's event as the pointer's; true when the layer took it.
    bool finger(const SDL_TouchFingerEvent& e, Phase phase);

    float pointerX_ = -1e6f, pointerY_ = -1e6f;  // where the pointer was last
    bool fingerDown_ = false;                    // a finger is the pointer
    SDL_FingerID finger_ = 0;                    // which, while it is down
    bool ownsPointer_ = false;                   // the button went down on the layer
    std::array<bool, 512> keysOwned_{};          // keys that went down while the layer typed
    std::deque<Input> inputs_;
    std::map<std::string, std::array<float, 2>> marked_, shown_;
    static inline DevGui* drawing_ = nullptr;
};

}  // namespace game::dev
