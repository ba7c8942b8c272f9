#pragma once
// The client's own player object on the match connection: the only way a
// client talks to the server. Each operation is one client-to-server command
// (see net/wire/MatchCalls.h), its arguments written in order and sent on
// the reliable channel; nothing is sent once the connection is gone. It also
// keeps the connection's keep-alive: one command at once, then every 5 s.
#include "me/geometry/Ref.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/cTactics.h"
#include "net/transport/Transport.h"
#include "net/wire/GameType.h"
#include "net/wire/WireBytes.h"

#include <optional>
#include <string>
#include <vector>

namespace QuillonSpace {

class VexoPlayer {
public:
    static constexpr double KEEP_ALIVE_SECONDS = 5.0;

    VexoPlayer(Transport& transport, ConnectionId server) : transport_(&transport), server_(server) {}

    bool connected() const { return transport_ && transport_->IsConnected(server_); }
    // The connection is gone; nothing more is sent.
    void Detach() { transport_ = nullptr; }

    void UserMsgTacticsPause(const std::string& randomID, bool tacticsForced);
    void UserMsgTactics(const ME::Ref<ME::cTactics>& tactics, const std::optional<std::vector<std::int32_t>>& swapped);
    void UserMsgTacticsCancel();
    void UserMsgSetupComplete();
    void UserMsgKeepAlive();
    void SendEmote(std::int32_t id);
    void InitialPlayerData(const std::string& clientUID, const std::string& clientToken, const std::string& clubID,
                           std::int32_t gamePoints, GameType gameType, bool forceBotMatch, const std::string& randomId,
                           const std::string& playerSessionId, bool receiveServerLogs, float matchTime);
    void InitialClanPlayerData(const std::string& clientUID, const std::string& clientToken, const std::string& clubID,
                               std::int32_t gamePoints, const std::string& randomId, const std::string& playerSessionId,
                               bool receiveServerLogs, float matchTime, const std::string& clanTicketID);
    void RequestFixtureInfo();
    void FixtureAccepted();
    void AskServerForLatestStates(bool leftDuringPause, std::int32_t nextPauseID);
    // Hides the countdown of the input's pause (the overlay's, when one is
    // installed), then sends a pass, shot, long ball or dribble through its
    // own command; any other kind is not sent and leaves the line
    // "MatchInput type not found.".
    void SendInput(const ME::Ref<ME::MatchInput>& input);
    void SendTutorialInfo(std::int32_t tutorial);
    void SendMatchPauseReady(const ME::MatchInteractions::MatchPauseReady& ready);
    void SendSkippableReplayInput(std::int32_t skipID, const std::string& playerKey);
    void OnPlayerQuitTutorial();
    // Asks the server for the states numbered `first` to `last` again.
    void RequestStates(std::int32_t first, std::int32_t last);

    // The keep-alive: sends when due; false once the connection is gone.
    bool KeepAliveTick(double now);

private:
    void send(std::uint16_t id, const Bytes& payload);

    Transport* transport_;
    ConnectionId server_;
    double nextKeepAlive_ = -1.0;
};

}  // namespace QuillonSpace
