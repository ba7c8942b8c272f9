#pragma once
// In-match tactics of the game's online match: the "TACTICS" button in the
// top-right corner asks the match server for a tactics pause of the user's
// side; when the server opens a tactics pause (the user's, the opponent's
// or half time's) the window shows the in-match tactics screen over the
// match: the user's line-up as cards, eleven on the pitch and five on the
// bench. A bench card dragged onto a pitch card is a substitution (three at
// most in each half: the end of the half-time break counts them from zero
// again), two cards of one area change places; the formation list and the
// mentality arrows change the instructions. Continue sends the tactics so
// changed to the server ("Tactics processing..."), which checks them and
// answers with its verdict; continue without a change sends the cancel
// ("No tactical changes"). The screen closes on continue, or when the
// server ends the pause (what was not sent is thrown away); the verdict
// shows under the button for 3 s. The in-match tactics controller books
// what the server took. The views are canvases of the match scene; their
// draw data goes out with the match overlay's.
#include "WindowBox.h"
#include "me/setup/cTactics.h"
#include "ui/club/tactics/MatchTacticsController.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace ME {
class cMatch;
}
namespace ME::MatchdayEvent {
class OnServerPauseDone;
class TacticsResult;
}  // namespace ME::MatchdayEvent

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {
class PlayerData;
class TacticsMatchScreen;
}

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
    // The match the client plays (its line-up and records); none before it.
    std::function<ME::cMatch*()> matchOf;

    void OnResult(const ME::MatchdayEvent::TacticsResult& result);
    void OnPauseDone(const ME::MatchdayEvent::OnServerPauseDone&);

    // The points a script aims at while the screen is open, in window pixels
    // from the top left ("tactics-pitch-N", "tactics-bench-N",
    // "tactics-bench-for-N": the first bench card that may replace pitch
    // card N, "tactics-continue", "tactics-undo"), of the panel that lives now.
    static bool ScriptPoint(const std::string& name, float& x, float& y);

private:
    void close();
    void continueMatch(GVX::MatchTacticsState& state);
    void showResult(const std::string& text);
    bool edited() const;
    GameObject* part(const std::string& path) const;
    bool centreOf(GameObject* object, float& x, float& y) const;
    void countSubstitutionsAgainAfterHalfTime();

    int width_, height_;
    double now_ = 0, resultUntil_ = 0;
    Handle<GameObject> root_, screenCanvas_, events_, result_;
    Handle<ui::Text> resultText_;
    GVX::TacticsMatchScreen* screen_ = nullptr;
    GVX::MatchTacticsState state_;
    bool started_ = false;  // the match's tactics were set up
    bool open_ = false;
    bool sent_ = false;     // a change waits for the server's verdict
    bool secondHalf_ = false;  // the half-time break has ended
    std::function<void(const std::string&)> savedToast_;
    std::vector<GVX::PlayerData> players_;  // the user's side as the match record holds it
};

}  // namespace game
