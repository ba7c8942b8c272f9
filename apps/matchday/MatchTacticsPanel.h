#pragma once
// In-match tactics of the game's online match: the "TACTICS" button in the
// top-right corner asks the match server for a tactics pause of the user's
// side; when the server opens a tactics pause (the user's, the opponent's
// or half time's) the panel shows the user's sixteen line-up slots, the
// eleven on the pitch above the five on the bench. A tap on a player on the
// pitch and then on one on the bench swaps them (a substitution, at most
// three); "CONFIRM" sends the line-up so changed to the server, which checks
// it and answers with its result ("CONFIRM" without a change, and "CANCEL",
// leave the tactics as they are). The panel
// closes on either, or when the server ends the pause; the result shows
// under the buttons for 3 s. The view is a canvas of the match scene; its
// draw data goes out with the match overlay's.
#include "WindowBox.h"
#include "me/setup/cTactics.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>

class GameObject;

namespace ME::MatchdayEvent {
class OnServerPauseDone;
class TacticsResult;
}  // namespace ME::MatchdayEvent

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class MatchTacticsPanel {
public:
    static constexpr int SLOTS = ME::cTactics::NUM_SLOTS;
    static constexpr double RESULT_SECONDS = 3.0;

    using Box = WindowBox;
    static Box ButtonBounds(int width, int height);
    static Box SlotBounds(int slot, int width, int height);
    static Box ConfirmBounds(int width, int height);
    static Box CancelBounds(int width, int height);

    MatchTacticsPanel(int width, int height);
    ~MatchTacticsPanel();
    MatchTacticsPanel(const MatchTacticsPanel&) = delete;
    MatchTacticsPanel& operator=(const MatchTacticsPanel&) = delete;

    // The server opened a tactics pause: the panel shows the line-up as it stands.
    void Open();
    bool IsOpen() const { return open_; }
    // A press at a window point (pixels from the top-left corner): true when
    // the panel or its button took it.
    bool Press(float x, float y, double now);
    void Update(double now);

    // Asks the server for a tactics pause.
    std::function<void()> askForPause;
    // Sends the changed tactics, or the cancel (none).
    std::function<void(const ME::Ref<ME::cTactics>&)> send;
    // The panel opened.
    std::function<void()> onOpen;

    void OnResult(const ME::MatchdayEvent::TacticsResult& result);
    void OnPauseDone(const ME::MatchdayEvent::OnServerPauseDone&);

private:
    void close();
    void paint();

    int width_, height_;
    double now_ = 0, resultUntil_ = 0;
    Handle<GameObject> root_, panel_, result_;
    Handle<ui::Text> resultText_;
    std::array<Handle<ui::Image>, SLOTS> tiles_;
    std::array<int, SLOTS> lineUp_{};
    int picked_ = -1;  // the player on the pitch picked to come off
    bool open_ = false;
};

}  // namespace game
