#pragma once
// The engine as the match runner drives it, one frame per match tick: the
// runner starts it once both clients are ready, advances it while no pause
// holds it, and sends every state message a frame produced. A side whose
// user plays the match is user-managed: its interaction pauses wait for the
// runner, which hands the engine the user's input or times the pause out;
// a side without a user is computer-managed and answers its own pauses.
// Generation also waits at the half-time break until the runner releases
// it. The dedicated server installs the engine in its server role behind
// this seam.
#include "net/server/ClientPlaybackClock.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/eInteractionType.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net::server {

class ServerMatchPlay {
public:
    virtual ~ServerMatchPlay() = default;
    // `lengthMinutes` is the match length the server decided (clamped);
    // `fixture` the match built from the pre-match reply, which the clients
    // received too.
    // `userSides` says which sides (home, away) a user plays.
    virtual void Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture,
                       std::array<bool, 2> userSides) = 0;
    // One frame: the state messages it produced, in order (uncompressed).
    virtual std::vector<std::vector<std::uint8_t>> Advance() = 0;
    virtual bool Finished() const = 0;
    virtual std::array<int, 2> Score() const = 0;  // home, away

    // Between frames (the runner holds the engine while a pause runs).
    // The engine time of the newest frame.
    virtual float Time() const = 0;
    // The side's line-up in force: for each squad slot its place (0 to 10
    // on the pitch, 11 to 15 on the bench); none before the match exists.
    virtual std::optional<std::vector<std::int32_t>> LineUp(int side) = 0;
    // Whether the engine would take the side's tactics: "" when it would,
    // else its reason. Nothing changes.
    virtual std::string TestTactics(int side, const ME::Ref<ME::cTactics>& tactics) = 0;
    // Puts the side's tactics in force from the next frame.
    virtual void ApplyTactics(int side, const ME::Ref<ME::cTactics>& tactics) = 0;
    // A user's answer to one of the side's own pending pauses; the engine
    // takes it only when it fits that pause. True when taken.
    virtual bool AddInput(int side, const ME::Ref<ME::MatchInput>& input) = 0;
    // The side's per-player figures as the match left them (entry 0 for no
    // player, entry i + 1 for line-up entry i); empty before the match.
    virtual std::vector<std::optional<ME::cPlayerStats>> PlayerStats(int side) const = 0;
    // The engine times of the goals recorded so far, in order of scoring.
    virtual std::vector<float> GoalTimes() const = 0;
    // The player id of the player of the match once the match is over; 0
    // before, or when nobody qualified.
    virtual std::int32_t PlayerOfTheMatchId() const = 0;
    // The side's client has reached its pause, at that network time.
    virtual void RegisterPauseReady(int side, std::int32_t pauseId, float networkTime) = 0;

    // The interaction pause of a user-managed side that holds generation,
    // if one does: generation goes no further until the pause has the
    // user's input or is timed out.
    struct HeldPause {
        std::int32_t pauseId = 0;
        int side = 0;           // 0 home, 1 away
        float pauseTime = 0.0f; // match time at which play stops for it
        float duration = 0.0f;  // seconds the user has to act once at the pause
    };
    virtual std::optional<HeldPause> HeldUserPause() = 0;
    // What the clients are told of a pause so that they can stop at it: the
    // side blocks of its chain (when the chain is new to them; it carries
    // the chain's first pause) and of the pause itself (when it is not its
    // chain's first), each ready for the byte-array calls; empty for none.
    // Each part is given once; none when there is no such pause.
    struct PauseNotice {
        std::vector<std::uint8_t> chains;
        std::vector<std::uint8_t> pauses;
    };
    virtual std::optional<PauseNotice> NoticeOfPause(std::int32_t pauseId) = 0;
    // The user did not answer: the pause is resolved as a time-out (the
    // engine makes the kick itself). Nothing happens to another pause.
    virtual void TimeOutPause(std::int32_t pauseId) = 0;
    // Generation waits at a break (half time, before or in extra time)
    // until it is released.
    virtual bool HeldAtBreak() = 0;
    virtual void ReleaseBreak() = 0;

    // What the runner's highlight switch reads of the newest frame: the
    // match time the frame reached, whether the engine's state is one the
    // clients are shown in real time (the walk-out and line-up before the
    // kick-off, the players leaving at half time and at the end), and
    // whether that time lies in an interaction (inside its live phase, or a
    // pause about to begin or running). None of it by default.
    struct HighlightFacts {
        float time = 0.0f;
        bool realtimeState = false;
        bool inInteraction = false;
    };
    virtual HighlightFacts Highlight() { return {}; }
    // The runner's highlight state (0 none, 1 running) and type (0 minority
    // report, 1 interactive, 2 real time, 3 replay), kept in the match.
    virtual void SetHighlight(int /*state*/, int /*type*/) {}
    // The stretches of match time the engine marked as skippable since the
    // last call, in the order marked (a goal marks the ten seconds from it).
    struct SkipStretch {
        float start = 0.0f;
        float end = 0.0f;
    };
    virtual std::vector<SkipStretch> TakeSkipStretches() { return {}; }
    // What the clients' display goes by, for the runner's count of their
    // playback: each state generated since the last call, in order (its
    // start, its engine state and the one before it), and every interaction
    // phase the match holds now. None by default: the playback is counted in
    // real time.
    struct PlaybackMarks {
        std::vector<ClientPlaybackClock::StateMark> states;
        std::vector<ClientPlaybackClock::PhaseMark> phases;
    };
    virtual PlaybackMarks TakePlaybackMarks() { return {}; }
};

}  // namespace net::server
