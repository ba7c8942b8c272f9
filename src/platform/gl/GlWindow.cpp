/*
 * Opens an SDL2 window with an OpenGL ES 3.0 context, turns the window's events into Input reports
 * and swaps its buffers. Construction brings up the video subsystem, the window and the context in
 * that order, and destruction takes them down in reverse. PumpEvents drains the queue, keeps the
 * open flag and the drawable size current, then offers each event to onEvent and passes on what it
 * declines to translate. The stored height is shared state: translate flips y against it, so it
 * has to be updated before later events are translated.
 */
#include "platform/gl/GlWindow.h"

#include "platform/Input.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <stdexcept>

namespace gl {

// A constructor that throws never gets its destructor run, so each failing step here undoes the
// ones before it.
GlWindow::GlWindow(const std::string& title, int width, int height, bool hidden) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a window needs a positive size");
    // The hints come before the video subsystem starts, because the X11 driver picks EGL while it
    // loads.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // The error text is copied first, since the cleanup calls may replace SDL's message.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL ES 3.0 context: " + why);
    }
    // Works on the current context, which SDL_GL_CreateContext has just made current. A hidden
    // window does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(hidden ? 0 : 1);
    // Replaces the requested size with pixels: 400 x 300 on a display scaled by two becomes 800 x
    // 600.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GlWindow::Description() const {
    auto str = [](GLenum e) {
        // glGetString gives null on an error, and a std::string must not be built from null.
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_VERSION) + " on " + str(GL_RENDERER);
}

bool GlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Closing does not stop the loop: the remaining events are still handled, and open_ never
        // turns true again.
        if (e.type == SDL_QUIT) open_ = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SDL_GL_GetDrawableSize(window_, &width_, &height_);
        if (onEvent && onEvent(e)) continue;
        translate(e);
    }
    return open_;
}

void GlWindow::translate(const SDL_Event& e) {
    // The raw input state counts pixels from the lower-left corner; SDL from the top-left.
    const float h = static_cast<float>(height_), w = static_cast<float>(width_);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the touch itself is reported too
            // SDL numbers left 1, middle 2, right 3; the input state left 0, right 1, middle 2.
            const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                               : e.button.button == SDL_BUTTON_RIGHT ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            // The position goes first, so that a press or release is reported where it happened.
            // Other buttons give -1 and only move the pointer.
            Input::ReportMouseMove({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
            if (button >= 0) Input::ReportMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::ReportMouseMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            Input::ReportScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Keeps the low 31 bits of SDL's 64-bit finger id, so the result is a non-negative
            // int.
            const int id = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
            // Finger positions run from 0 to 1 across the window: y 0.25 at height 800 gives 800 -
            // 200 = 600 from the bottom.
            const Vector2 at{e.tfinger.x * w, h - e.tfinger.y * h};
            if (e.type == SDL_FINGERDOWN) Input::ReportTouchDown(id, at);
            if (e.type == SDL_FINGERMOTION) Input::ReportTouchMove(id, at);
            if (e.type == SDL_FINGERUP) Input::ReportTouchUp(id, at);
            break;
        }
        case SDL_TEXTINPUT: Input::ReportText(e.text.text); break;
        case SDL_KEYDOWN:
            // A held key is reported down once, but Backspace and Enter below send their character
            // on every repeat, because SDL_TEXTINPUT does not carry them.
            if (!e.key.repeat) Input::ReportKey(SDL_GetKeyName(e.key.keysym.sym), true);
            if (e.key.keysym.sym == SDLK_BACKSPACE) Input::ReportText("\b");
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::ReportText("\n");
            break;
        case SDL_KEYUP: Input::ReportKey(SDL_GetKeyName(e.key.keysym.sym), false); break;
        default: break;
    }
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace gl
