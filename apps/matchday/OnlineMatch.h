#pragma once
// The game's online match: the match-day entry's division start goes
// through the backend's matchmaking (which pairs the user with another user
// or gives the user the computer), a clan friendly's start (its challenge
// accepted in the clan screens) searches that friendly's two players, and
// the match is played on the
// match server the fleet hands over, through the one online client
// (`QuillonSpace::MatchClient`) the headless client plays with too. The
// pre-match screen follows the search and draws the opponent the server
// names; five seconds later the client asks for the fixture. The match is
// shown by the one match scene: its controller runs the client's engine in
// the online client's role (the display following the engine's prediction
// of the server's time), with the 3D scene's cameras and cut-scenes, the
// match sound and the statistics views ("v"), drawn through the match
// view's picture and overlay; at each interaction pause of the user's side
// the display holds and the swipe-kick input takes the user's swipe, which
// goes to the server as the user's input. At the end, the server's end or the
// backend's decision when the match was lost on the way, the main scene is
// loaded again: a result that counted is read back from the backend and
// shown on the post-match screen, a match that does not count returns to
// the menus with its reason as a toast. Connection trouble shows in the
// match's banners (ConnectionBannerView): the opponent away and back, the
// user's own connection made again and the match catching up, which the
// display then does at a multiple of real time. A goal the display reaches
// brings up the scorer's pop-up over the match, as offline (GameMatchScorer). The match found is kept in
// the game's data folder (SavedOnlineMatch) until it is over: a game started
// again during it rejoins it rather than searching a new one.
#include "GameMatchScorer.h"
#include "SavedOnlineMatch.h"

#include "app/core/GVXConstants.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QuillonSpace {
class MatchClient;
}

namespace ME {
class cMatch;
class MatchSceneController;
namespace MatchdayEvent {
class MatchInputEvent;
}
}  // namespace ME

class MatchScene3D;
class MatchTouchScene;

namespace render {
class RenderScene;
}

namespace matchview {
class MatchScene;
class MatchOverlay;
class MatchSoundDevice;
class StatsPanel;
}  // namespace matchview

namespace game {

class ConnectionBannerView;
class MatchEmotes;
class MatchTacticsPanel;

class OnlineMatch {
public:
    struct Options {
        int width = 1280, height = 720;
        bool window = true;
        // Where the match under way is kept for a game started again; "" keeps none.
        std::string savedMatchFile;
        // The engine's data folder (the match sound's clips); empty for its default.
        std::string dataFolder;
    };
    explicit OnlineMatch(Options options);
    ~OnlineMatch();
    OnlineMatch(const OnlineMatch&) = delete;
    OnlineMatch& operator=(const OnlineMatch&) = delete;

    // Takes over the match-day entry's division start (other matches keep
    // the start installed before) and links the pre-match screen to the
    // search.
    void Install();
    // Once a frame after the frame loop, `now` in seconds of the program's clock.
    void Update(double now);
    // An online match is on show this frame.
    bool Showing() const;
    // An online match holds the match scene (from its loading to the way back).
    bool InMatchScene() const { return inMatchScene_; }
    render::RenderScene& scene();
    // The overlay; its draw data holds the connection banners' too.
    matchview::MatchOverlay* overlay() { return overlay_.get(); }
    // The swipe input's points a script aims at ("ball", "aim"), in window
    // pixels from the top left, while the input runs.
    bool ScriptPoint(const std::string& name, float& x, float& y) const;

    // A search starts.
    std::function<void()> onStart;
    // The match is under way (the first state is played back).
    std::function<void()> onPlaying;
    // An interaction pause of the user's side is open for the user's answer.
    std::function<void()> onPause;
    // The match ended: the score, how it ended ("MatchEnd", "decided" or the
    // reason it does not count), the pauses opened to the user and the
    // answers sent.
    std::function<void(int home, int away, const std::string& end, int pauses, int answers)> onReport;
    // A connection banner showed or changed ("opponent-away",
    // "opponent-back" or "reconnecting", and what it reads; empty once hidden).
    std::function<void(const std::string& banner, const std::string& text)> onBanner;
    // The server opened a tactics pause and the tactics panel shows.
    std::function<void()> onTactics;
    // An emote the server relayed shows on a side (0 home, 1 away).
    std::function<void(int side, int id)> onEmote;
    // The goal-scorer pop-up came up over the match.
    std::function<void()> onScorer;

private:
    void start(GVX::GVXConstants::MatchType type);
    // The client for a search or a rejoin, set for this match.
    void makeClient();
    // Rejoins the match this user's game saved, when there is one.
    bool rejoinSaved();
    void cancel();
    void play(ME::cMatch& match, double now);
    // The match scene's controller, made and started on the client's engine.
    ME::MatchSceneController* sceneController();
    // The controller lets go of the client's engine, and the 3D scene's,
    // touch, sound and statistics objects go.
    void leaveScene();
    // The client goes (the controller let go of its engine first).
    void dropClient();
    // Presses of the emotes' and tactics panel's buttons.
    void pressesFromWindow(double now);
    void onInput(const ME::MatchdayEvent::MatchInputEvent& e);
    void finish();
    void returnToMenus();
    void toPostMatch();
    // The display's pace after a lost connection: how far it has caught up
    // (0 to 100) and the real-time factor of this frame.
    float catchUpPercent() const;
    float catchUpPace(const ME::cMatch& match);

    Options options_;
    SavedOnlineMatch saved_;
    bool savedWritten_ = false;   // the match found is saved
    bool triedSaved_ = false;     // a saved match was looked for at start
    double rejoinStartedAt_ = -1; // when the saved match's rejoin began; -1: none
    double now_ = 0;
    std::unique_ptr<QuillonSpace::MatchClient> client_;
    std::unique_ptr<matchview::MatchScene> view_;
    std::unique_ptr<matchview::MatchOverlay> overlay_;
    std::unique_ptr<ConnectionBannerView> banners_;
    std::unique_ptr<MatchEmotes> emotes_;
    std::unique_ptr<MatchTacticsPanel> tactics_;
    std::unique_ptr<MatchScene3D> scene3d_;
    std::unique_ptr<MatchTouchScene> touch_;
    std::unique_ptr<matchview::MatchSoundDevice> sound_;
    std::unique_ptr<matchview::StatsPanel> stats_;
    // The goal-scorer pop-up, from the match scene's start to its leaving.
    GameMatchScorer scorer_;
    float statsFedTo_ = -1.0f;  // the newest state the statistics took in
    float pace_ = 1.0f;         // the display's pace the controller takes next frame
    // After a lost connection: the rejoin is under way (the connection is
    // being made again, or the states missed are still coming), then the
    // display runs fast up to where the match stood when they were in.
    bool reconnectPending_ = false;
    int resumesSeen_ = 0;  // the server's resumes before the connection was lost
    bool catchingUp_ = false;
    float catchUpTarget_ = 0.0f;
    double lastFrame_ = -1.0;
    float shown_ = 0.0f;
    bool playing_ = false;
    bool inMatchScene_ = false;
    bool finished_ = false;
    bool counted_ = false;
    bool decided_ = false;  // counted by the backend's decision, not the server's end
    bool reloading_ = false;
    bool askedMatchReady_ = false;
    // What the user started (or the saved match rejoined was): a clan
    // friendly has its own post-match record and steps.
    GVX::GVXConstants::MatchType type_ = GVX::GVXConstants::MatchType::Division;
    std::string failure_;
    int homeScore_ = 0, awayScore_ = 0;
    // The two clubs' names for the post-match screen ("homeTeamName",
    // "awayTeamName"), as the match's record names them.
    std::optional<nlohmann::json> teamNames_;
    int signalledPause_ = -1;
    int pauses_ = 0, answers_ = 0;
};

}  // namespace game
