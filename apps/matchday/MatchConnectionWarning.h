#pragma once
// The lost-connection warning of a match scene, drawn in the window. The
// app's connectivity check raises it in a match scene when the backend can
// no longer be reached (`DisconnectedWarningOpts`, with its text) and takes
// it down when the connection is found again (`InternetConnectionFound`).
// Over the menus the modal stack shows such a warning; the menu shell does
// not live on in a match scene, so this is the warning there: a plate
// across the middle of the picture with the text, on a canvas of the match
// scene, gone with the scene.
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

class GameObject;
class Scene;
enum class LoadSceneMode;

namespace ui {
class Text;
}

namespace GVX {
class EventManager;
class DisconnectedWarningOpts;
class InternetConnectionFound;
}  // namespace GVX

namespace game {

class MatchConnectionWarning {
public:
    MatchConnectionWarning(GVX::EventManager& bus, int width, int height);
    ~MatchConnectionWarning();
    MatchConnectionWarning(const MatchConnectionWarning&) = delete;
    MatchConnectionWarning& operator=(const MatchConnectionWarning&) = delete;

    // What the warning reads; empty while none shows.
    const std::string& Shown() const { return shown_; }
    // Where the plate lies on the screen (pixels from the top-left corner).
    struct Box {
        float x, y, width, height;
    };
    static Box Bounds(int width, int height);

    // The warning showed (its text) or went (empty).
    std::function<void(const std::string& text)> onChange;

private:
    void onWarning(const GVX::DisconnectedWarningOpts& e);
    void onFound(const GVX::InternetConnectionFound& e);
    void onSceneLoaded(Scene& scene, LoadSceneMode mode);
    void show(const std::string& text);

    GVX::EventManager& bus_;
    int width_, height_;
    Handle<GameObject> root_;
    Handle<ui::Text> text_;
    std::string shown_;
    int sceneListener_ = -1;
};

}  // namespace game
