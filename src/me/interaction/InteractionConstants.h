#pragma once
// Timing of interaction pauses, the reaction of a computer-managed side at a
// pause, and the texts shown when an interaction chain ends.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ME {

class InteractionConstants {
public:
    // How an interaction chain ended.
    enum class Conclusion : std::int32_t {
        None = 0,
        Intercepted = 1,
        Tackled = 2,
        Goal = 3,
        MissedShot = 4,
        Blocked = 5,
        Woodwork = 6,
        Saved = 7,
        KeeperCatch = 8,
        OutOfPlay = 9,
        Offside = 10,
        ThrowIn = 11,
        Corner = 12,
        Penalty = 13,
        FreeKick = 14,
        EndOfHalf = 15,
        Pass = 16,
        LongBall = 17,
        Cross = 18,
        Dribble = 19,
    };

    // Seconds unless stated. A pause's time is the kick state's start minus
    // PAUSE_TIME_BEFORE_KICK.
    static constexpr float PAUSE_TIME_BEFORE_KICK = 0.35f;
    static constexpr float SLOW_MOTION_TRIM = 0.05f;
    static constexpr float INTERACT_RESULT_WAIT = 3.0f;
    static constexpr float PRE_EVENT_TIME = 0.0f;
    static constexpr float MERGE_EVENT_TIME = 5.0f;
    static constexpr float BUILDUP_EVENT_TIME = 3.0f;
    static constexpr float POST_EVENT_TIME = 3.0f;
    static constexpr float PRE_PAUSE_TRANSITION = 0.5f;
    static constexpr float PAUSE_TRANSITION_SINGLE_SAMPLE_TIME = 1.0f / 60.0f;
    static constexpr float PRE_PAUSE_SLOW_DOWN_DURATION = 0.01f;
    static constexpr float PRE_PAUSE_SLOW_DOWN_REALTIME = 0.01f;
    static constexpr float PRE_PAUSE_SLOW_DOWN_POW = 1.0f;
    static constexpr float POST_PAUSE_SPEED_UP_DURATION = 0.593f;
    static constexpr float POST_PAUSE_SPEED_UP_REALTIME = 1.0f;
    static constexpr float POST_PAUSE_SPEED_UP_POW = 1.0f;
    static constexpr float BASE_PAUSE_DURATION = 5.0f;
    // Pause length while the guided tutorial runs.
    static constexpr float TUTORIAL_PAUSE_DURATION = 100000.0f;

    // A computer-managed side at a pause: its reaction is
    // (INPUT_MIN_TIME + (INPUT_MAX_TIME - INPUT_MIN_TIME) * a^INPUT_TIME_POWER)
    // of the pause's duration for a draw a of the match generator; a second
    // draw above INPUT_SUCCESS_CHANCE lets the pause time out instead.
    struct BotPlayer {
        static constexpr float INPUT_MIN_TIME = 0.1f;
        static constexpr float INPUT_MAX_TIME = 0.5f;
        static constexpr float INPUT_TIME_POWER = 2.0f;
        static constexpr float INPUT_SUCCESS_CHANCE = 0.995f;
    };

    // Result texts per conclusion, in the language active when the constants
    // are first used; a later language change does not affect them.
    static const std::vector<std::string>& RESULT_TEXT_INTERCEPT();
    static const std::vector<std::string>& RESULT_TEXT_TACKLED();
    static const std::vector<std::string>& RESULT_TEXT_GOAL();
    static const std::vector<std::string>& RESULT_TEXT_MISSED_SHOT();
    static const std::vector<std::string>& RESULT_TEXT_BLOCKED();
    static const std::vector<std::string>& RESULT_TEXT_WOODWORK();
    static const std::vector<std::string>& RESULT_TEXT_SAVED();
    static const std::vector<std::string>& RESULT_TEXT_KEEPER_CATCH();
    static const std::vector<std::string>& RESULT_TEXT_OUT_OF_PLAY();
    static const std::vector<std::string>& RESULT_TEXT_OFFSIDE();
    static const std::vector<std::string>& RESULT_TEXT_THROW_IN();
    static const std::vector<std::string>& RESULT_TEXT_CORNER();
    static const std::vector<std::string>& RESULT_TEXT_PENALTY();
    static const std::vector<std::string>& RESULT_TEXT_FREE_KICK();
    static const std::vector<std::string>& RESULT_TEXT_SUCCESSFUL_PASS();
    static const std::vector<std::string>& RESULT_TEXT_SUCCESSFUL_LONG_BALL();
    static const std::vector<std::string>& RESULT_TEXT_SUCCESSFUL_CROSS();
    static const std::string RESULT_TEXT_NO_CONCLUSION;

    // Picks the shown text. The pick is presentation only: it comes from a
    // generator of its own, never the match generator, so it does not shape
    // the match and may differ between clients.
    static std::string GetConclusionText(Conclusion conclusion);
    // A text at a uniform index; "" for an empty list.
    static std::string GetRandomString(const std::vector<std::string>& texts);

    // The text picker's generator, per thread, seeded unpredictably.
    static std::mt19937& rng();
};

}  // namespace ME
