#pragma once
// The argument lists of every call, command and chunk call of the match
// connection (see net/transport/MatchMessages.h for the ids): the one place
// where both ends learn what a payload holds.
//
//   Bytes p = Calls::ScoreSync::Encode(2, 1);            // the server
//   auto [home, away] = Calls::ScoreSync::Decode(p);      // the client
#include "me/geometry/meConst.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "net/transport/MatchMessages.h"
#include "net/wire/GameType.h"
#include "net/wire/PlayWire.h"
#include "net/wire/ResultWire.h"
#include "net/wire/TeamWire.h"
#include "net/wire/WireArgs.h"

namespace QuillonSpace {

namespace Calls {

using S = ServerCall;
using Interactions = ME::MatchInteractions;
using OptString = std::optional<std::string>;
using OptBytes = std::optional<Bytes>;

// Server to client.
using FoundOpp = WireCall<S::FoundOpp, std::optional<GVX::TeamData>>;
using ClearSkipsOnNewMatch = WireCall<S::ClearSkipsOnNewMatch>;
using RejoinMatch = WireCall<S::RejoinMatch, GameType, bool>;
using StartMatch = WireCall<S::StartMatch>;
using SendLog = WireCall<S::SendLog, std::string>;
using CancelAccepted = WireCall<S::CancelAccepted>;
using KeepAlive = WireCall<S::KeepAlive>;
using ScoreSync = WireCall<S::ScoreSync, std::int32_t, std::int32_t>;
using ReceiveEmote = WireCall<S::ReceiveEmote, ME::TeamID, std::int32_t>;
using TacticsPauseFlag = WireCall<S::TacticsPauseFlag>;
using TacticsChangeCount = WireCall<S::TacticsChangeCount, std::int32_t>;
using TacticsResult = WireCall<S::TacticsResult, bool, std::string>;
using PauseTimerUpdated = WireCall<S::PauseTimerUpdated, std::int64_t, std::int32_t>;
using UserMsgTacticsUnpause = WireCall<S::UserMsgTacticsUnpause, float>;
using OpponentLeft = WireCall<S::OpponentLeft>;
using OpponentReconnected = WireCall<S::OpponentReconnected>;
using MatchResumePostDisconnect = WireCall<S::MatchResumePostDisconnect>;
using MatchEnd = WireCall<S::MatchEnd, std::optional<GVX::ResultData>>;
using EndMatchDueToReconnectTimeout = WireCall<S::EndMatchDueToReconnectTimeout>;
using EndMatchDueToTutorialQuit = WireCall<S::EndMatchDueToTutorialQuit>;
using MatchErrorReported = WireCall<S::MatchErrorReported, std::string, std::string>;
using OnMatchReplaySkipEvent = WireCall<S::OnMatchReplaySkipEvent, std::optional<TZLSkipEvent>>;
using OnOtherPlayerWantsToSkip = WireCall<S::OnOtherPlayerWantsToSkip, std::optional<TZLSkipUpdateEvent>>;
using OpponentFound = WireCall<S::OpponentFound>;
using SpectatorReady = WireCall<S::SpectatorReady>;
using SetMatchAsTutorial = WireCall<S::SetMatchAsTutorial>;
using SetTutorial = WireCall<S::SetTutorial, std::int32_t>;
using SetTutorialDribbleState = WireCall<S::SetTutorialDribbleState, bool>;
using RejoinedMatch = WireCall<S::RejoinedMatch, GameType>;
using DisallowJoin = WireCall<S::DisallowJoin, GameType>;
using SpectatorLimit = WireCall<S::SpectatorLimit>;
using UpdateMatchTime = WireCall<S::UpdateMatchTime, float, float, std::int32_t>;
using SetPausesCompleted =
    WireCall<S::SetPausesCompleted, std::optional<std::vector<Interactions::InteractionUnpause>>>;
using SetPausesCompleted_Target =
    WireCall<S::SetPausesCompleted_Target, std::optional<std::vector<Interactions::InteractionUnpause>>>;
using SetPauseCompleted = WireCall<S::SetPauseCompleted, std::int32_t>;
using SetPausesActivated =
    WireCall<S::SetPausesActivated, std::optional<std::vector<Interactions::InteractionPauseActivation>>>;
// The byte-array calls all share one argument list.
template <ServerCall Id>
using ByteArrayCall = WireCall<Id, OptBytes>;
using UserMsgTacticsOpened = WireCall<S::UserMsgTacticsOpened, std::int32_t>;
using SpectatorUpdate = WireCall<S::SpectatorUpdate, std::int32_t>;
using ServerLiveTime = WireCall<S::ServerLiveTime, float>;
using ShowTaunt = WireCall<S::ShowTaunt>;
using PingAllTest = WireCall<S::PingAllTest, std::string>;
using PingTest = WireCall<S::PingTest, std::string>;

// Client to server.
using C = ClientCommand;
using UserMsgCancel = WireCall<C::UserMsgCancel>;
using UserMsgGetFixture = WireCall<C::UserMsgGetFixture>;
using UserMsgTacticsPause = WireCall<C::UserMsgTacticsPause, std::string, bool>;
using UserMsgTactics = WireCall<C::UserMsgTactics, ME::Ref<ME::cTactics>, std::optional<std::vector<std::int32_t>>>;
using UserMsgTacticsCancel = WireCall<C::UserMsgTacticsCancel>;
using UserMsgSetupComplete = WireCall<C::UserMsgSetupComplete>;
using UserMsgKeepAlive = WireCall<C::UserMsgKeepAlive>;
using SendEmote = WireCall<C::SendEmote, std::int32_t>;
// clientUID, clientToken, clubID, gamePoints, gameType, forceBotMatch,
// randomId, playerSessionId, receiveServerLogs, matchTime.
using InitialPlayerData = WireCall<C::InitialPlayerData, std::string, std::string, std::string, std::int32_t,
                                   GameType, bool, std::string, std::string, bool, float>;
// clientUID, clientToken, clubID, gamePoints, randomId, playerSessionId,
// receiveServerLogs, matchTime, clanTicketID.
using InitialClanPlayerData = WireCall<C::InitialClanPlayerData, std::string, std::string, std::string, std::int32_t,
                                       std::string, std::string, bool, float, std::string>;
using RequestFixtureInfo = WireCall<C::RequestFixtureInfo>;
using FixtureAccepted = WireCall<C::FixtureAccepted>;
using AskServerForLatestStates = WireCall<C::AskServerForLatestStates, bool, std::int32_t>;
using SendMatchInput = WireCall<C::SendMatchInput, ME::Ref<ME::MatchInput>>;
using SendMatchInputShoot = WireCall<C::SendMatchInputShoot, ME::Ref<ME::MatchInputShoot>>;
using SendMatchInputPass = WireCall<C::SendMatchInputPass, ME::Ref<ME::MatchInputPass>>;
using SendMatchInputLongPass = WireCall<C::SendMatchInputLongPass, ME::Ref<ME::MatchInputLongPass>>;
using SendMatchInputDribble = WireCall<C::SendMatchInputDribble, ME::Ref<ME::MatchInputDribble>>;
using SendTutorialInfo = WireCall<C::SendTutorialInfo, std::int32_t>;
using RequestStates = WireCall<C::RequestStates, std::int32_t, std::int32_t>;
using SendMatchPauseReady = WireCall<C::SendMatchPauseReady, std::optional<Interactions::MatchPauseReady>>;
using SendSkippableReplayInput = WireCall<C::SendSkippableReplayInput, std::int32_t, std::string>;
using OnPlayerQuitTutorial = WireCall<C::OnPlayerQuitTutorial>;

// A chunked transmitter's calls.
using RpcPrepareToReceiveBytes = WireCall<ChunkCall::RpcPrepareToReceiveBytes, std::int32_t, std::int32_t>;
using RpcReceiveBytes = WireCall<ChunkCall::RpcReceiveBytes, std::int32_t, OptBytes>;
using RpcPrepareToReceiveBytes_Target = WireCall<ChunkCall::RpcPrepareToReceiveBytes_Target, std::int32_t>;
using RpcReceiveBytes_Target = WireCall<ChunkCall::RpcReceiveBytes_Target, OptBytes>;

}  // namespace Calls

}  // namespace QuillonSpace
