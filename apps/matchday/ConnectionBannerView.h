#pragma once
// The two connection banners of the game's online match, drawn in the
// window: the opponent's banner (DisconnectionUI: the countdown of the
// server's reconnection window while the opponent is away, then "Opponent
// reconnected...") across the top of the picture, and the user's own
// banner (ReconnectingUI: the connection is being made again, then the
// match catching up, with its progress) below it. The online client sets
// what they say; this view is their scene objects: a canvas of the match
// scene, whose draw data goes out with the match overlay's. While it lives
// the banners exist; without it every banner operation does nothing.
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

class GameObject;

namespace ui {
class Text;
}

namespace game {

class ConnectionBannerView {
public:
    enum class Banner { Opponent, Reconnecting };

    ConnectionBannerView(int width, int height);
    // The banners go with their objects; the client's banner state is
    // cleared for the next match.
    ~ConnectionBannerView();
    ConnectionBannerView(const ConnectionBannerView&) = delete;
    ConnectionBannerView& operator=(const ConnectionBannerView&) = delete;

    // Once a frame: shows, hides and fills each banner as the client left it.
    void Update();

    // What a banner reads; empty while it is hidden.
    std::string Shown(Banner banner) const;
    // Where a banner lies on the screen (pixels from the top-left corner).
    struct Box {
        float x, y, width, height;
    };
    static Box Bounds(Banner banner, int width, int height);

    // A banner was shown, or its text changed (the banner, its text).
    std::function<void(Banner, const std::string&)> onChange;

private:
    struct Panel {
        Handle<GameObject> object;
        Handle<ui::Text> text;
        std::string shown;
    };
    void show(Banner which, Panel& panel, bool visible, const std::string& text);

    Handle<GameObject> root_;
    Panel opponent_, reconnecting_;
};

}  // namespace game
