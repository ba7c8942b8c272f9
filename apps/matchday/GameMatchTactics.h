#pragma once
// The in-match tactics screen of the game's offline match: at each tactics
// stop of the user's side (the half-time break, the breaks of extra time and
// the engine's forced stops) the window shows the in-match tactics panel
// over the held match, made from its layout on a canvas of the match scene.
// The cards are the user's match line-up, slot by slot as the engine holds
// it; a card dragged onto another exchanges the two through the in-match
// tactics controller (a bench card onto a pitch card is a substitution,
// three at most in a half). Continue (or whatever else confirms the stop,
// such as the half-time screen's button) hands the edited tactics to the
// engine as the stop is confirmed, which brings the change on at the
// restart; the controller books what the engine took, and the end of a
// break's stop (the half-time screen's reset of the substitutions) counts
// the substitutions afresh. Each stop shows the panel's controls again. The
// "TACTICS" button in the top-right corner opens a stop of the user's own
// while a change may start (it is dimmed while none may). The panel's
// statistics button shows the match's statistics view in the panel's place;
// the view's close button, or the statistics button again, brings the panel
// back.
//
// Every change handed over is printed with the stop it was made at, and at
// the end of the match the engine's match record, the match length and the
// user's inputs at the pauses, so that the headless runner can play the
// same match again from them alone.
#include "platform/scene/Handle.h"
#include "ui/club/tactics/MatchTacticsController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

namespace ui {
class Image;
}

namespace ME {
class MatchSceneController;
class cMatch;
namespace MatchdayEvent {
class TacticsResult;
}
}  // namespace ME

namespace GVX {
class PlayerData;
class TacticsMatchScreen;
}  // namespace GVX

namespace game {

class GameMatchTactics {
public:
    GameMatchTactics(int width, int height);
    ~GameMatchTactics();
    GameMatchTactics(const GameMatchTactics&) = delete;
    GameMatchTactics& operator=(const GameMatchTactics&) = delete;

    // Once a frame while the match scene is on: opens the panel at a stop.
    void Update(ME::MatchSceneController& controller);
    bool IsOpen() const { return open_; }
    // The points a script aims at while the panel is open, in window pixels
    // from the top left: "tactics-pitch-N" (slot N, 0-10), "tactics-bench-N"
    // (0-4), "tactics-continue", "tactics-undo", "tactics-formations",
    // "tactics-instructions", "tactics-roles", "tactics-stats", the slide's
    // "tactics-slide-close" and entries "tactics-instruction-N" (0-4), the
    // statistics view's "tactics-stats-close"; and "tactics-button" while
    // the button shows.
    bool ScriptPoint(const std::string& name, float& x, float& y) const;
    // The replay lines of the match that ended (record, length, inputs).
    void PrintReplay(ME::MatchSceneController& controller) const;

    // The panel opened at a stop.
    std::function<void()> onOpen;
    // The button has just become usable (a change may start now).
    std::function<void()> onAllowed;
    // Shows or hides the match's statistics view.
    std::function<void(bool)> showStats;

private:
    void open(ME::MatchSceneController& controller);
    // The "TACTICS" button: a stop of the user's own when a change may start.
    void ask();
    void build();
    void close();
    void apply(GVX::MatchTacticsState& state);
    // The stop is being confirmed: the edit goes to the user's match-day tactics.
    void handOver();
    // The statistics view in the panel's place, or the panel back.
    void openCloseStats();
    void statsOff();
    // The stop ended: the bookkeeping of what the engine took, or the edit
    // thrown away.
    void finish(ME::MatchSceneController& controller);
    void OnResult(const ME::MatchdayEvent::TacticsResult& e);
    // Whether the edit differs from the tactics in force (line-up or instructions).
    bool edited() const;
    const GVX::PlayerData* playerOf(std::int32_t id) const;
    GameObject* part(const std::string& path) const;
    bool centreOf(GameObject* object, float& x, float& y) const;

    int width_, height_;
    Handle<GameObject> canvas_, events_, button_;
    ui::Image* buttonImage_ = nullptr;
    GVX::TacticsMatchScreen* panel_ = nullptr;
    GVX::MatchTacticsState state_;
    Handle<ME::MatchSceneController> controller_;
    std::vector<GVX::PlayerData> players_;
    std::function<void(const std::string&)> savedToast_;
    bool started_ = false;  // the match's tactics were set up
    bool open_ = false;
    bool allowed_ = false;
    bool halfTimeStop_ = false;
    bool statsOpen_ = false;  // the statistics view stands in the panel's place
    std::function<void()> savedStatsClose_;
    int stops_ = 0;
    bool handed_ = false;            // the edit was handed over as the stop was confirmed
    std::function<void()> savedResetSubstitutions_;
    std::size_t handedAfter_ = 0;  // the messages written when continue handed the edit over
    int handedAtState_ = -1;       // the newest state's count then
    std::vector<std::string> refused_;
};

}  // namespace game
