#pragma once
// The match day's named constants: stored-preference keys, scene names,
// competition and goal vocabularies, match hosting timing and the built-in
// test switches. The switches are compile-time constants on purpose: nothing
// in configuration or on the command line can turn them on.
#include <cstdint>

namespace ME {

class MatchdayConstants {
public:
    // ---- stored preferences (integers) ----
    static constexpr const char* PREFS_MATCH_CAMERA_MODE = "MatchCameraModeSetting";
    static constexpr const char* PREFS_MATCH_SPEED = "MatchSpeed";
    static constexpr const char* PREFS_HIGHLIGHT_MODE = "HighlightMode_1.0.5";
    static constexpr const char* PREFS_LAST_HIGHLIGHT_MODE = "LastHighlightMode_1.0.5";
    static constexpr const char* PREFS_MATCH_VIEW = "MatchViewSetting";
    static constexpr const char* PREFS_HIGHLIGHT_VIEW = "HighlightViewSetting";
    static constexpr const char* PREFS_REPLAYS_ENABLED = "ReplayEnabledSetting";
    static constexpr const char* PREFS_MATCH_QUICK_GOALS = "MatchQuickGoals";
    static constexpr const char* PREFS_MATCH_QUICK_REPLAYS = "MatchQuickReplays";
    static constexpr const char* PREFS_SHOW_FITNESS = "ShowPlayerFitness";
    static constexpr const char* PREFS_SHOW_PLAYER_NAMES = "ShowPlayerNames";
    // The match view the loaders store whenever the view changes.
    static constexpr const char* PREFS_CURRENT_MATCH_VIEW = "MatchView";

    // ---- scenes ----
    static constexpr const char* MATCH_SCENE = "Match";
    static constexpr const char* MATCH_NIGHT_SCENE = "MatchNight";

    // ---- competition types ----
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_LEAGUE = 2;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_CUP = 3;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_CONTINENTAL = 4;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_FRIENDLY = 5;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_PROMOTION_PLAYOFF = 7;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_RELEGATION_PLAYOFF = 8;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_MULTIPLAYER_SOLO = 9;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_MULTIPLAYER_EXHIBITION = 10;
    static constexpr std::uint8_t CONST_COMPETITION_TYPE_PRESEASON_COMP = 11;

    // ---- goal types ----
    static constexpr int CONST_GOALTYPE_OPENPLAY = 0;
    static constexpr int CONST_GOALTYPE_PENALTY = 1;
    static constexpr int CONST_GOALTYPE_OWNGOAL = 4;

    // ---- match hosting timing ----
    static constexpr int KeepAliveTimeMS = 100;
    static constexpr int MatchTimerIntervalMS = 50;
    static constexpr int MatchEndDelayMS = 1000;
    static constexpr int BaseGameJoinWaitMS = 15000;
    static constexpr int SpectatorLimit = 5;
    static constexpr int ClientLoadGracePeriodMS = 5000;
    static constexpr int UserLeftBotScoreRate = 20;

    // ---- built-in test switches: compile-time only ----
    static constexpr bool TestMode = false;
    static constexpr int TestMaxGameJoinWaitMS = 20000;
    static constexpr int TestSpeedMultiplier = 1;
    static constexpr bool TestAlwaysWin = false;
    static constexpr bool TestNoBotForce = false;
    static constexpr bool TestEndImmediately = false;
};

}  // namespace ME
