#pragma once
// A headless online match client: signs in to the backend (or goes on as a
// user it signed in before), matchmakes, joins a server at a given address
// or rejoins the match it found before, applies the state stream to a
// client-role engine, answers the server's pauses, sends tactics, inputs,
// skip votes and emotes on request, and can record every state message it
// applied to a file. The headless client program and the tests drive it
// with Step, once per frame.
//
// The recording holds each applied state message as it was received (the
// compressed bytes the server sent), as a uint32 little-endian length
// followed by its bytes, in the order applied.
#include "match/record/EngineMatchRecord.h"
#include "me/flow/SeController.h"
#include "match/stats/GVXStats.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/MatchInput.h"
#include "net/ClientPlug.h"
#include "net/client/VexoNetworkManager.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ME {
class InteractionPause;
}

namespace QuillonSpace {

class MatchClient : private ClientPlug::Loader {
public:
    struct Options {
        std::string recordPath;       // "" for no recording
        bool appendRecord = false;    // add to the recording (a rejoin) instead of starting it anew
        bool answerPauses = true;     // pause readiness and the tactics cancel
        std::string matchTime = "3.0";
        std::string clubName = "Headless FC";
        // The answer to a tactics pause: the tactics it returns are sent
        // (their line-up changes are the substitutions); none, or an empty
        // answer, cancels.
        std::function<ME::Ref<ME::cTactics>()> tacticsForPause;
        // A user that plays its side's interaction pauses: this many
        // seconds after learning of one, it answers with the kick the engine
        // planned for it (see AnswerTo); none: the pause is left to its
        // time-out.
        std::optional<double> answerAfter;
        // Votes to skip every skippable stretch the server announces.
        bool voteSkips = false;
        // The opponent the server named, for a host that shows him first:
        // the host loads the match scene (plug().LoadMatchScene()) when it
        // is ready; unset, the match scene loads at once.
        std::function<void(const GVX::TeamData&)> onOpponent;
        // How far a host that plays the match back has caught up with it
        // after a lost connection (0 to 100); unset, a headless client is
        // always caught up.
        std::function<float()> catchUpPercent;
        // A host whose user answers the tactics pauses himself: told when
        // the server opens one, it answers with SendTactics or
        // SendTacticsCancel (tacticsForPause and the cancel are not used).
        std::function<void()> onTacticsOpen;
        // A host that shows the client's engine (the match scene's
        // controller in the online client's role): told before the engine
        // goes (a new fixture, or the client going), so that it lets go of it.
        std::function<void()> onEngineGoing;
    };

    // Who is signed in: the user, the identity token last had and the
    // refresh secret for a new one.
    struct SignedInUser {
        std::string uid, idToken, refreshToken;
    };

    MatchClient() : MatchClient(Options{}) {}
    explicit MatchClient(Options options);
    ~MatchClient() override;

    // Signs in anonymously as a test account (or not) on the backend at the
    // base address, trusting only the CA file, and points the backend client
    // there; none, with an error line, when the backend refuses.
    std::optional<SignedInUser> SignIn(const std::string& baseAddress, const std::string& caFile,
                                       const std::string& deviceId, bool testAccount);
    // Goes on as a user signed in before: its token first, then fresh ones
    // through the refresh secret.
    void UseSignedInUser(const std::string& baseAddress, const std::string& caFile, const SignedInUser& user);
    // Goes on as the user the app has signed in (the backend client is the
    // app's, and so are its identity tokens).
    void UseAppSignIn(const std::string& uid);
    const std::string& userId() const { return userId_; }
    // Searches an opponent through the backend, then connects; the server
    // found is in connectionInfo() once connecting. A clan friendly names
    // the friendly's ticket id, which the join data carries; its clan keys
    // come from GameLiftClient::friendlyMatch.
    void Matchmake(GVX::GVXConstants::MatchType type = GVX::GVXConstants::MatchType::Division,
                   const std::string& clanTicketId = "");
    // Connects straight to a server.
    void Join(const std::string& host, std::uint16_t port);
    // Connects again to the server of a match found before, with its player
    // session; the server knows the user and resumes the match for it. A
    // server that cannot be reached any more leaves the match lost for
    // good: with the match's game session the client asks the backend how
    // it was decided, as after a lost connection.
    void Rejoin(const ConnectionInfoData& server);
    const std::optional<ConnectionInfoData>& connectionInfo() const { return manager_.connectionInfo; }
    // One frame.
    void Step(double now);

    // What the user does.
    void SendEmote(std::int32_t id) { plug_.SendEmote(id); }
    void SendSkip(std::int32_t skipID);
    void SendTactics(const ME::Ref<ME::cTactics>& tactics, const std::optional<std::vector<std::int32_t>>& swapped);
    void SendTacticsCancel();
    // Asks the server for a tactics pause of the user's side.
    void AskForTacticsPause();
    void SendInput(const ME::Ref<ME::MatchInput>& input);
    void SendPauseReady(std::int32_t pauseID, float networkTime);
    // The answer of a headless user to a pause, the kick the engine planned
    // for it: a shot where that kick is a shot or a penalty, else a pass,
    // either into the space the kick was going to (its end, else where it
    // starts).
    static ME::Ref<ME::MatchInput> AnswerTo(const ME::InteractionPause& pause);

    ClientPlug& plug() { return plug_; }
    VexoNetworkManager& manager() { return manager_; }
    ME::cMatch* match() const { return engine_ ? engine_->match.get() : nullptr; }
    ME::cSoccerEngine* engine() const { return engine_.get(); }
    bool connected() const { return manager_.connected(); }
    // The match ended (its end or an abrupt end), the connection was lost,
    // or the server could not be reached; not while the backend is asked
    // how a match lost for good was decided.
    bool ended() const {
        return !plug_.AwaitingMatchDecision() &&
               (plug_.matchEnded || plug_.failure.has_value() || lost() || unreachable());
    }
    bool lost() const { return everConnected_ && !manager_.connected() && !manager_.connecting(); }
    bool unreachable() const { return !everConnected_ && manager_.attemptsStarted() > 0 && !manager_.connecting(); }
    // The record of the match the fixture built; none before.
    const ME::EngineMatchRecord* fixture() const { return record_ ? &*record_ : nullptr; }
    std::size_t statesApplied() const { return statesApplied_; }

private:
    // The loader of a headless client: the match scene loads at once; the
    // fixture builds the engine.
    void LoadMatchScene(ClientPlug& plug) override;
    std::string ActiveSceneName() const override { return scene_; }
    bool LoadMatchdayData(ClientPlug& plug, ME::EngineMatchRecord& record) override;
    bool SceneControllerStarted() const override { return engine_ != nullptr && started_; }
    float CatchUpPercent() const override { return options_.catchUpPercent ? options_.catchUpPercent() : 100.0f; }
    // The opponent is known: the match scene loads.
    void SetOppTeamData(const GVX::TeamData& opponent) override;
    void OnTacticsOpen(const ME::MatchdayEvent::TacticsOpen&);

    Options options_;
    ClientPlug plug_;
    VexoNetworkManager manager_{&plug_};
    std::string scene_ = "GVXMainScene";
    std::string userId_;
    std::optional<ME::EngineMatchRecord> record_;
    std::unique_ptr<ME::SeController> controller_;
    // The statistics recorder of the received states; outlives the engine.
    stats::GVXStats statRecorder_;
    std::unique_ptr<ME::cSoccerEngine> engine_;
    bool started_ = false;
    std::set<std::int32_t> answeredPauses_;
    // The own side's pauses reached and not yet answered with an input: when reached.
    std::map<std::int32_t, double> awaitingInput_;
    std::set<std::int32_t> inputsSent_;
    std::set<int> skipsVoted_;
    void answerOwnPauses(ME::cMatch& match, double now);
    std::FILE* recording_ = nullptr;
    std::size_t statesApplied_ = 0;
    bool everConnected_ = false;
    bool rejoiningSaved_ = false;  // Rejoin was asked for, its outcome not yet seen
};

}  // namespace QuillonSpace
