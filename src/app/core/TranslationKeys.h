/*
 * Ties the strings under which match-screen texts are looked up to compile-time constants, so that
 * a mistyped name fails to compile instead of asking for an unknown text. The two structs are
 * plain scopes: their members are static constexpr pointers to string literals, so no object is
 * needed and no state is held. Code picks a constant and hands its string on as the key; nothing
 * here checks that a text exists for it.
 */
#pragma once
// Translation keys of the match screens, as named constants: the overview
// panel's and the statistics views'.

struct OverviewTranslationKeys {
    static constexpr const char* overview = "overview";
    static constexpr const char* playerRatings = "menu-ratings";
    static constexpr const char* latestScores = "menu-latestScores";
    static constexpr const char* controls = "menu-controls";
    static constexpr const char* tactics = "tactics";
    static constexpr const char* stats = "stats";
    static constexpr const char* playerNames = "menu-show-player-names";
    static constexpr const char* nearbyPlayers = "menu-players-on-ball";
    static constexpr const char* allPlayers = "menu-all-players";
    static constexpr const char* showFitness = "menu-show-player-fitness";
};

// A key cannot be worked out from its constant's name. Many start with "stats-", but shots, goals
// and possession have no prefix, and blockedShots and onTargetShots use "shots-" where
// offTargetShots uses "stats-". Renaming a constant leaves the lookup as it was; changing its
// string changes which text is asked for.
struct StatsTranslationKeys {
    static constexpr const char* homeTeam = "stats-home";
    static constexpr const char* awayTeam = "stats-away";
    static constexpr const char* shots = "shots";
    static constexpr const char* passes = "stats-passes";
    static constexpr const char* incident = "stats-incident";
    static constexpr const char* tackle = "stats-tackle";
    static constexpr const char* ballPosition = "stats-ballPosition";
    static constexpr const char* crosses = "stats-crosses";
    static constexpr const char* blockedShots = "shots-blocked";
    static constexpr const char* onTargetShots = "shots-on-target";
    static constexpr const char* offTargetShots = "stats-offTargetShots";
    static constexpr const char* goals = "goals";
    static constexpr const char* failedTackles = "stats-failedTackles";
    static constexpr const char* lobbed = "stats-lobbed";
    static constexpr const char* shortPass = "stats-shortPass";
    static constexpr const char* through = "stats-through";
    static constexpr const char* headed = "stats-headed";
    // This key and the one of penalties below come from other key families, "inst-" and "attr-",
    // not from the statistics texts.
    static constexpr const char* launched = "inst-passingstyleid-4";
    static constexpr const char* normal = "stats-normal";
    static constexpr const char* successfulTackle = "stats-successfulTackle";
    static constexpr const char* dribble = "stats-dribble";
    static constexpr const char* penalties = "attr-penalties";
    static constexpr const char* intercepts = "stats-intercept";
    static constexpr const char* playerPosition = "stats-playerPosition";
    static constexpr const char* possession = "possession";
    static constexpr const char* inPlay = "stats-inPlay";
    static constexpr const char* outOfPlay = "stats-outOfPlay";
    static constexpr const char* arialChallenges = "stats-aerialChallenges";
};
