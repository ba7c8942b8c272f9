#pragma once
// The program's window and its graphics context: an SDL2 window with an
// OpenGL ES 3.0 context (through EGL, so that Mesa's software renderer under
// a virtual X server serves as well as a device's driver). It pumps the
// window's events each frame and hands each input event on; a window made
// hidden draws all the same, for writing frames without showing them.
// An overlay of the program's own may look at each event first and take it.
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace gl {

class GlWindow {
public:
    // Throws std::runtime_error with the cause when no window or context can be made.
    GlWindow(const std::string& title, int width, int height, bool hidden = false);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Takes the window's pending events, reporting the input ones; false
    // once the window was asked to close.
    bool PumpEvents();
    // Sees every event before it is reported; true takes it (an overlay over
    // the game the pointer or the keyboard is on), and the input state does
    // not hear it. The window's own events (closing, resizing) count all the same.
    std::function<bool(const SDL_Event&)> onEvent;
    void Present();
    // The drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // What the graphics context says it is ("OpenGL ES 3.2 Mesa ..." and the renderer).
    std::string Description() const;

private:
    void translate(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_;
    int height_;
    bool open_ = true;
};

}  // namespace gl
