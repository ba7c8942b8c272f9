/*
 * Window events enter through OnEvent and scripted ones through Pointer, Key and Text. Each call
 * decides at once whether the layer takes the event, from the windows and the active field as the
 * library last left them, and queues what the layer should see. Frame later feeds the queue to the
 * library, runs the tools' draw callback and publishes the widget positions marked during it. The
 * ownership flags for pointer, finger and keys send a release to the same side that received the
 * press.
 */
#include "devtools/DevGui.h"

#include "platform/ui/Font.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_keyboard.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include <filesystem>
#include <stdexcept>

namespace game::dev {

DevGui::DevGui(int width, int height) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the layer is stored between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    ImGui::StyleColorsDark();
    // Opaque windows: the game behind does not show through the tools' texts.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1.0f;
    // The library asserts on a font file it cannot open, so the file is looked for first and the
    // built-in font used without it.
    if (std::filesystem::exists(ui::Font::kDefaultRegular))
        io.Fonts->AddFontFromFileTTF(ui::Font::kDefaultRegular, 18.0f);
    else
        io.Fonts->AddFontDefault();
    // The keys a text field reads, by the window's scan codes.
    const std::pair<ImGuiKey_, SDL_Scancode> keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT}, {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},   {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},          {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},      {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},              {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},              {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},              {ImGuiKey_Z, SDL_SCANCODE_Z}};
    // KeyMap holds indexes into KeysDown, which Frame fills by scan code, so the scan codes go in
    // unchanged.
    for (const auto& [key, code] : keys) io.KeyMap[key] = code;
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        // A constructor that throws gets no destructor call, so the context has to be released
        // here.
        ImGui::DestroyContext();
        throw std::runtime_error("the OpenGL 3 backend does not start on this context");
    }
}

DevGui::~DevGui() {
    // The backend goes first, because it still needs the context while shutting down.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

bool DevGui::over(float x, float y) const {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    // The library keeps windows that are no longer shown, as well as a fallback window of its own;
    // neither may take the pointer from the game.
    for (const ImGuiWindow* w : g->Windows)
        if (w->Active && !w->Hidden && !w->IsFallbackWindow && w->Rect().Contains(ImVec2(x, y))) return true;
    return false;
}

bool DevGui::typing() const {
    // A field is active from the frame it was pressed in (the library's own
    // flag follows a frame later).
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    // Both ids are zero before a field is first used, and the text state keeps its id after
    // editing ends, so neither test is enough alone.
    return g.ActiveId != 0 && g.ActiveId == g.InputTextState.ID;
}

// Who owns the pointer is settled on the press and holds until the release: a drag begun on a tool
// window stays the layer's when it leaves, and one begun in the game stays the game's when it
// crosses a window. The position is stored either way, for the wheel.
bool DevGui::Pointer(Phase phase, float x, float y) {
    pointerX_ = x;
    pointerY_ = y;
    bool taken = false;
    switch (phase) {
        case Phase::Down:
            taken = ownsPointer_ = over(x, y);
            break;
        case Phase::Move: taken = ownsPointer_; break;
        case Phase::Up:
            taken = ownsPointer_;
            ownsPointer_ = false;
            break;
    }
    // The layer follows the pointer everywhere (its widgets light up under
    // it); presses and releases only when they are its.
    using Kind = Input::Kind;
    // A press or release that belongs to the game is queued as a plain move, so the library sees
    // no click there.
    queue(Input::Pointer(taken && phase == Phase::Down ? Kind::Down : taken && phase == Phase::Up ? Kind::Up : Kind::Move, x, y));
    return taken;
}

// While a field is edited every key is taken, even one whose name SDL does not know. Nothing is
// held down: the press and the release are queued together.
bool DevGui::Key(const std::string& name) {
    if (!typing()) return false;
    const int code = SDL_GetScancodeFromName(name.c_str());
    // Zero is SDL's unknown scan code, and the upper bound keeps the index inside the key tables.
    if (code > 0 && code < static_cast<int>(keysOwned_.size())) {
        queue(Input::Key(Input::Kind::KeyDown, code));
        queue(Input::Key(Input::Kind::KeyUp, code));
    }
    // A printable key types its character, as the window's text events do.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 127) queue(Input::Typed(name));
    // The single-character test above does not match this name, so the blank is typed here.
    if (name == "Space") queue(Input::Typed(" "));
    return true;
}

bool DevGui::Text(const std::string& text) {
    if (!typing()) return false;
    queue(Input::Typed(text));
    return true;
}

bool DevGui::finger(const SDL_TouchFingerEvent& e, Phase phase) {
    // One finger at a time is the pointer: the others are the game's.
    if (phase == Phase::Down) {
        // The first finger down becomes the pointer even when it lands on the game, so a second
        // finger on a tool window is not taken until the first lifts.
        if (fingerDown_) return false;
        fingerDown_ = true;
        finger_ = e.fingerId;
    } else if (!fingerDown_ || e.fingerId != finger_) {
        return false;
    }
    if (phase == Phase::Up) fingerDown_ = false;
    // The finger's place is a fraction of the window.
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    // In a window 1280 wide, an x of 0.5 becomes pixel 640.
    return Pointer(phase, e.x * size.x, e.y * size.y);
}

bool DevGui::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN: return finger(e.tfinger, Phase::Down);
        case SDL_FINGERMOTION: return finger(e.tfinger, Phase::Move);
        case SDL_FINGERUP: return finger(e.tfinger, Phase::Up);
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse events under this id; the finger events cover
            // it already, and it would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            return Pointer(Phase::Move, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, static_cast<float>(e.button.x),
                           static_cast<float>(e.button.y));
        case SDL_MOUSEWHEEL:
            // The wheel goes by the last pointer position, which starts far outside the window, so
            // before any pointer event the game gets it.
            if (!over(pointerX_, pointerY_)) return false;
            queue(Input::Pointer(Input::Kind::Wheel, 0, static_cast<float>(e.wheel.y)));
            return true;
        case SDL_KEYDOWN: {
            const auto code = static_cast<std::size_t>(e.key.keysym.scancode);
            if (!typing() || code >= keysOwned_.size()) return false;
            keysOwned_[code] = true;
            queue(Input::Key(Input::Kind::KeyDown, static_cast<int>(code)));
            return true;
        }
        case SDL_KEYUP: {
            const auto code = static_cast<std::size_t>(e.key.keysym.scancode);
            // Goes by who got the press, not by typing(): a key still held when the field closes
            // is released in the layer, and one pressed in the game is released there even if a
            // field has become active since.
            if (code >= keysOwned_.size() || !keysOwned_[code]) return false;
            keysOwned_[code] = false;
            queue(Input::Key(Input::Kind::KeyUp, static_cast<int>(code)));
            return true;
        }
        case SDL_TEXTINPUT: return Text(e.text.text);
        default: return false;
    }
}

void DevGui::Frame(int width, int height, double seconds, const std::function<void()>& draw) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // The library needs a positive time step, so a zero or negative one becomes a sixtieth of a
    // second.
    io.DeltaTime = seconds > 0 ? static_cast<float>(seconds) : 1.0f / 60.0f;
    // Cleared so that a wheel step acts in one frame only.
    io.MouseWheel = 0;
    // The queued input up to the first press or release.
    while (!inputs_.empty()) {
        const Input in = inputs_.front();
        inputs_.pop_front();
        // Moves and text pass freely, anything else ends this frame's input. A scripted "a" is
        // queued as key down, key up and text: the first frame applies the down, the second the
        // up, the third the text.
        bool change = true;
        switch (in.kind) {
            case Input::Kind::Move:
                io.MousePos = ImVec2(in.x, in.y);
                change = false;
                break;
            case Input::Kind::Down:
            case Input::Kind::Up:
                io.MousePos = ImVec2(in.x, in.y);
                io.MouseDown[0] = in.kind == Input::Kind::Down;
                break;
            case Input::Kind::Wheel: io.MouseWheel += in.y; break;
            case Input::Kind::KeyDown:
            case Input::Kind::KeyUp: io.KeysDown[in.key] = in.kind == Input::Kind::KeyDown; break;
            case Input::Kind::Text:
                io.AddInputCharactersUTF8(in.text.c_str());
                change = false;
                break;
        }
        if (change) break;
    }
    // Modifiers are not queued; they are read as they stand when the frame is made.
    const SDL_Keymod mods = SDL_GetModState();
    io.KeyShift = (mods & KMOD_SHIFT) != 0;
    io.KeyCtrl = (mods & KMOD_CTRL) != 0;
    io.KeyAlt = (mods & KMOD_ALT) != 0;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Marks gather here while shown_ still holds the previous frame, so Point called from within
    // draw answers with the old positions.
    marked_.clear();
    // Lets the static Mark find its layer; outside draw the pointer is null and Mark does nothing.
    drawing_ = this;
    if (draw) draw();
    drawing_ = nullptr;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The backend sets state an OpenGL ES context does not know (the
    // polygon mode); the errors it leaves are not the game's.
    while (glGetError() != GL_NO_ERROR) {}
    // The new set replaces the old one whole, so a widget not marked in this frame can no longer
    // be found.
    shown_.swap(marked_);
}

void DevGui::Mark(const std::string& name) {
    if (!drawing_) return;
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    // An item from (100, 40) to (180, 60) is stored as (140, 50). A name used twice in a frame
    // keeps the later place.
    drawing_->marked_[name] = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

bool DevGui::Point(const std::string& name, float& x, float& y) const {
    const auto it = shown_.find(name);
    // x and y are left untouched when the name is not found.
    if (it == shown_.end()) return false;
    x = it->second[0];
    y = it->second[1];
    return true;
}

}  // namespace game::dev
