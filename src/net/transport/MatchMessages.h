#pragma once
// The catalogue of the match connection: every server-to-client call of the
// match behaviour (ClientPlug), every client-to-server command of the player
// object (VexoPlayer, in its registration order 1 to 22, and the stream's own
// request for states again) and the four calls
// of a chunked transmitter. Each travels under the id of its name (see
// MessageId.h); a call's arguments follow as its payload, one after another
// in parameter order (see net/wire/WireBytes.h).
#include "net/transport/MessageId.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace QuillonSpace {

struct MessageEntry {
    std::uint16_t id;
    std::string_view name;
};

// Calls of the match behaviour, server to client.
#define QS_SERVER_CALLS(X) \
    X(FoundOpp) /*TeamData opponent*/ \
    X(ClearSkipsOnNewMatch) \
    X(RejoinMatch) /*GameType, bool spectating*/ \
    X(StartMatch) \
    X(SendLog) /*string*/ \
    X(CancelAccepted) \
    X(KeepAlive) \
    X(ScoreSync) /*int32 home, int32 away*/ \
    X(ReceiveEmote) /*TeamID, int32 id*/ \
    X(TacticsPauseFlag) \
    X(TacticsChangeCount) /*int32*/ \
    X(TacticsResult) /*bool isValid, string reason*/ \
    X(PauseTimerUpdated) /*int64 currentTime, int32 totalTime*/ \
    X(UserMsgTacticsUnpause) /*float32 serverTime*/ \
    X(OpponentLeft) \
    X(OpponentReconnected) \
    X(MatchResumePostDisconnect) \
    X(MatchEnd) /*ResultData*/ \
    X(EndMatchDueToReconnectTimeout) \
    X(EndMatchDueToTutorialQuit) \
    X(MatchErrorReported) /*string basic, string details*/ \
    X(OnMatchReplaySkipEvent) /*TZLSkipEvent*/ \
    X(OnOtherPlayerWantsToSkip) /*TZLSkipUpdateEvent*/ \
    /*Accepted by the client; the server has no occasion to send them.*/ \
    X(OpponentFound) \
    X(SpectatorReady) \
    X(SetMatchAsTutorial) \
    X(SetTutorial) /*int32*/ \
    X(SetTutorialDribbleState) /*bool*/ \
    X(RejoinedMatch) /*GameType*/ \
    X(DisallowJoin) /*GameType*/ \
    X(SpectatorLimit) \
    X(UpdateMatchTime) /*float32, float32, int32*/ \
    X(SetPausesCompleted) /*list of InteractionUnpause*/ \
    X(SetPausesCompleted_Target) \
    X(SetPauseCompleted) /*int32*/ \
    X(SetPausesActivated) /*list of InteractionPauseActivation*/ \
    X(MinorityReport) /*byte array, as are the rest*/ \
    X(InteractionChain) \
    X(InteractionChain_Target) \
    X(InteractionPhase) \
    X(InteractionPhase_Target) \
    X(InteractionPause) \
    X(InteractionPause_Target) \
    X(InteractionPauseResult) \
    X(InteractionPauseResult_Target) \
    X(PlayerAnimations) \
    X(ServerDebugPoints) \
    X(ServerDebugLines) \
    X(ServerDebugLogs) \
    X(UserMsgTacticsOpened) /*int32*/ \
    X(SpectatorUpdate) /*int32*/ \
    X(ServerLiveTime) /*float32*/ \
    X(ShowTaunt) \
    X(GoalScoredData) /*byte array*/ \
    X(GoalScoredData_Target) \
    X(PingAllTest) /*string*/ \
    X(PingTest)

enum class ServerCall : std::uint16_t {
#define QS_ENUM(name) name = MessageId(#name),
    QS_SERVER_CALLS(QS_ENUM)
#undef QS_ENUM
};

// Commands of the player object, client to server, in registration order.
#define QS_CLIENT_COMMANDS(X) \
    X(UserMsgCancel) /*1*/ \
    X(UserMsgGetFixture) /*2*/ \
    X(UserMsgTacticsPause) /*3  string randomID, bool tacticsForced*/ \
    X(UserMsgTactics) /*4  cTactics, int32 array swapped ids*/ \
    X(UserMsgTacticsCancel) /*5*/ \
    X(UserMsgSetupComplete) /*6*/ \
    X(UserMsgKeepAlive) /*7*/ \
    X(SendEmote) /*8  int32*/ \
    X(InitialPlayerData) /*9  see JoinData.h*/ \
    X(InitialClanPlayerData) /*10*/ \
    X(RequestFixtureInfo) /*11*/ \
    X(FixtureAccepted) /*12*/ \
    X(AskServerForLatestStates) /*13 bool leftDuringPause, int32 nextPauseID*/ \
    X(SendMatchInput) /*14 MatchInput*/ \
    X(SendMatchInputShoot) /*15*/ \
    X(SendMatchInputPass) /*16*/ \
    X(SendMatchInputLongPass) /*17*/ \
    X(SendMatchInputDribble) /*18*/ \
    X(SendTutorialInfo) /*19 int32*/ \
    X(SendMatchPauseReady) /*20 MatchPauseReady*/ \
    X(SendSkippableReplayInput) /*21 int32 skipID, string playerKey*/ \
    X(OnPlayerQuitTutorial) /*22*/ \
    /*The state stream's own: ask again for the states from one number to another.*/ \
    X(RequestStates) /*23 int32 first, int32 last*/

enum class ClientCommand : std::uint16_t {
#define QS_ENUM(name) name = MessageId(#name),
    QS_CLIENT_COMMANDS(QS_ENUM)
#undef QS_ENUM
};

// Calls of a chunked transmitter, server to client.
#define QS_CHUNK_CALLS(X) \
    X(RpcPrepareToReceiveBytes) /*int32 transmissionId, int32 expectedSize*/ \
    X(RpcReceiveBytes) /*int32 transmissionId, byte array*/ \
    X(RpcPrepareToReceiveBytes_Target) /*int32 expectedSize*/ \
    X(RpcReceiveBytes_Target) /*byte array*/

enum class ChunkCall : std::uint16_t {
#define QS_ENUM(name) name = MessageId(#name),
    QS_CHUNK_CALLS(QS_ENUM)
#undef QS_ENUM
};

// The entries of each catalogue, for names in log lines and for checks.
std::span<const MessageEntry> ServerCallEntries();
std::span<const MessageEntry> ClientCommandEntries();
std::span<const MessageEntry> ChunkCallEntries();
// The name of an id in a catalogue, or "" when it has none.
std::string_view MessageName(std::span<const MessageEntry> catalogue, std::uint16_t id);

}  // namespace QuillonSpace
