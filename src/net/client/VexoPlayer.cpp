/*
 * Turns each client operation into one message: the command's Encode builds the payload, and the
 * private send hands it to the transport with the command's id, addressed to the server's Match
 * object. Commands without arguments pass an empty payload. Callers get no sign when a message is
 * dropped, because send returns nothing. SendInput picks its command from the input's type, and
 * KeepAliveTick relies on its caller to step it with the current time.
 */
#include "net/client/VexoPlayer.h"

#include "me/interaction/InteractionOverlay.h"
#include "net/wire/MatchCalls.h"
#include "platform/Debug.h"

namespace QuillonSpace {

// The check runs on each send and also guards the pointer: Detach sets transport_ to null,
// connected() then answers false, and the dereference is not reached.
void VexoPlayer::send(std::uint16_t id, const Bytes& payload) {
    if (connected()) transport_->Send(server_, NetObject::Match, id, payload);
}

void VexoPlayer::UserMsgTacticsPause(const std::string& randomID, bool tacticsForced) {
    send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode(randomID, tacticsForced));
}
// The list of swaps stays optional all the way to Encode, which can therefore tell "no list" from
// an empty one.
void VexoPlayer::UserMsgTactics(const ME::Ref<ME::cTactics>& tactics,
                                const std::optional<std::vector<std::int32_t>>& swapped) {
    send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(tactics, swapped));
}
void VexoPlayer::UserMsgTacticsCancel() { send(Calls::UserMsgTacticsCancel::id, {}); }
void VexoPlayer::UserMsgSetupComplete() { send(Calls::UserMsgSetupComplete::id, {}); }
void VexoPlayer::UserMsgKeepAlive() { send(Calls::UserMsgKeepAlive::id, {}); }
void VexoPlayer::SendEmote(std::int32_t id) { send(Calls::SendEmote::id, Calls::SendEmote::Encode(id)); }

void VexoPlayer::InitialPlayerData(const std::string& clientUID, const std::string& clientToken,
                                   const std::string& clubID, std::int32_t gamePoints, GameType gameType,
                                   bool forceBotMatch, const std::string& randomId, const std::string& playerSessionId,
                                   bool receiveServerLogs, float matchTime) {
    send(Calls::InitialPlayerData::id,
         Calls::InitialPlayerData::Encode(clientUID, clientToken, clubID, gamePoints, gameType, forceBotMatch, randomId,
                                          playerSessionId, receiveServerLogs, matchTime));
}

void VexoPlayer::InitialClanPlayerData(const std::string& clientUID, const std::string& clientToken,
                                       const std::string& clubID, std::int32_t gamePoints, const std::string& randomId,
                                       const std::string& playerSessionId, bool receiveServerLogs, float matchTime,
                                       const std::string& clanTicketID) {
    send(Calls::InitialClanPlayerData::id,
         Calls::InitialClanPlayerData::Encode(clientUID, clientToken, clubID, gamePoints, randomId, playerSessionId,
                                              receiveServerLogs, matchTime, clanTicketID));
}

void VexoPlayer::RequestFixtureInfo() { send(Calls::RequestFixtureInfo::id, {}); }
void VexoPlayer::FixtureAccepted() { send(Calls::FixtureAccepted::id, {}); }
void VexoPlayer::RequestStates(std::int32_t first, std::int32_t last) {
    send(Calls::RequestStates::id, Calls::RequestStates::Encode(first, last));
}

void VexoPlayer::AskServerForLatestStates(bool leftDuringPause, std::int32_t nextPauseID) {
    send(Calls::AskServerForLatestStates::id, Calls::AskServerForLatestStates::Encode(leftDuringPause, nextPauseID));
}

void VexoPlayer::SendInput(const ME::Ref<ME::MatchInput>& input) {
    // A null input must leave first, since the overlay call and the switch both read through it.
    if (!input) return;
    // The answer is on its way: the pause's countdown goes at once.
    if (ME::InteractionOverlay::HideTimer) ME::InteractionOverlay::HideTimer(input->pauseID);
    using T = ME::MatchInput::Type;
    // The type tag selects both the command and the class the reference is cast to, so an input's
    // tag must agree with its real class. The names differ for Long_Ball, which travels as a
    // MatchInputLongPass. A new kind of input needs its own case here, or it ends in the error
    // line below.
    switch (input->type) {
        case T::Pass:
            send(Calls::SendMatchInputPass::id, Calls::SendMatchInputPass::Encode(input.dynamicCast<ME::MatchInputPass>()));
            return;
        case T::Shoot:
            send(Calls::SendMatchInputShoot::id,
                 Calls::SendMatchInputShoot::Encode(input.dynamicCast<ME::MatchInputShoot>()));
            return;
        case T::Long_Ball:
            send(Calls::SendMatchInputLongPass::id,
                 Calls::SendMatchInputLongPass::Encode(input.dynamicCast<ME::MatchInputLongPass>()));
            return;
        case T::Dribble:
            send(Calls::SendMatchInputDribble::id,
                 Calls::SendMatchInputDribble::Encode(input.dynamicCast<ME::MatchInputDribble>()));
            return;
        default:
            Debug::LogError("MatchInput type not found.");
    }
}

void VexoPlayer::SendTutorialInfo(std::int32_t tutorial) {
    send(Calls::SendTutorialInfo::id, Calls::SendTutorialInfo::Encode(tutorial));
}
void VexoPlayer::SendMatchPauseReady(const ME::MatchInteractions::MatchPauseReady& ready) {
    send(Calls::SendMatchPauseReady::id, Calls::SendMatchPauseReady::Encode(ready));
}
void VexoPlayer::SendSkippableReplayInput(std::int32_t skipID, const std::string& playerKey) {
    send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(skipID, playerKey));
}
void VexoPlayer::OnPlayerQuitTutorial() { send(Calls::OnPlayerQuitTutorial::id, {}); }

// The result tells whether the connection lives, not whether a beat was sent. The time is in
// seconds and must come from the same clock on each call. Ticks at 100.0, 104.9 and 105.2 send,
// skip and send, which leaves the next beat due at 110.2.
bool VexoPlayer::KeepAliveTick(double now) {
    if (!connected()) return false;
    // A negative due time means that no beat has been sent yet, so the first tick sends whatever
    // the clock reads.
    if (nextKeepAlive_ < 0 || now >= nextKeepAlive_) {
        UserMsgKeepAlive();
        // Counting from now and not from the missed due time means a long gap between ticks costs
        // one beat, not a burst.
        nextKeepAlive_ = now + KEEP_ALIVE_SECONDS;
    }
    return true;
}

}  // namespace QuillonSpace
