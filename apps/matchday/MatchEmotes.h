#pragma once
// The emotes of the game's online match: the emote button in the top-right
// corner opens the panel of six emotes; a tap on one sends it (through the
// online client to the match server, which names the sender's side to both
// players), closes the panel and locks its emotes for 4 s. An emote the
// server relays (`MatchDayEmoteRecievedEvent` on the match day's UI bus)
// shows for 2.5 s in the bubble on the sender's side, below the score
// panel: the home side's on the left, the away side's on the right. Each
// emote is a coloured tile with its number. The view is a canvas of the
// match scene; its draw data goes out with the match overlay's.
#include "WindowBox.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>

class GameObject;

namespace ME {
class MatchDayEmoteRecievedEvent;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class MatchEmotes {
public:
    static constexpr int EMOTES = 6;
    static constexpr double LOCK_SECONDS = 4.0, SHOW_SECONDS = 2.5;

    using Box = WindowBox;
    static Box ButtonBounds(int width, int height);
    // Emote `id` (1 to 6) in the open panel.
    static Box EmoteBounds(int id, int width, int height);
    // The bubble of a side (0 home, 1 away).
    static Box BubbleBounds(int side, int width, int height);

    MatchEmotes(int width, int height);
    ~MatchEmotes();
    MatchEmotes(const MatchEmotes&) = delete;
    MatchEmotes& operator=(const MatchEmotes&) = delete;

    // A press at a window point (pixels from the top-left corner), `now` in
    // seconds: true when the emotes took it (a press on the button or the
    // open panel), so that it answers nothing else.
    bool Press(float x, float y, double now);
    // Once a frame: hides the bubbles whose time is up and unlocks the panel.
    void Update(double now);

    bool PanelOpen() const { return panelOpen_; }
    // The emote a side's bubble shows; 0 while it is hidden.
    int Showing(int side) const { return bubbles_[side].id; }

    // Sends an emote (its id, 1 to 6) through the online client.
    std::function<void(int)> send;
    // An emote arrived for a side (0 home, 1 away) and shows.
    std::function<void(int side, int id)> onShown;

    void OnEmoteReceived(const ME::MatchDayEmoteRecievedEvent& e);

private:
    struct Bubble {
        Handle<GameObject> object;
        Handle<ui::Image> tile;
        Handle<ui::Text> label;
        int id = 0;
        double hideAt = 0;
    };
    void showPanel(bool open);

    int width_, height_;
    double now_ = 0;
    Handle<GameObject> root_, panel_;
    std::array<Handle<ui::Image>, EMOTES> tiles_;
    std::array<Bubble, 2> bubbles_;
    bool panelOpen_ = false;
    double lockedUntil_ = 0;
};

}  // namespace game
