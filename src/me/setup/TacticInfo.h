#pragma once
// A side's tactics as the computer manager sees them: the line-up order,
// whole-number fitness, the substitutions, injuries and sendings-off so far,
// and every option value of the instructions. The engine's team logic fills
// the one record the match-day side keeps (the scene controller's
// `seTacticInfo`) after goals, cards and injuries of the computer-managed
// side; the match-day side reads it.
#include <array>
#include <cstdint>

namespace ME {

class TacticInfo {
public:
    // A player taken off.
    struct SubOffInfo {
        int plyoff = 0;  // squad index (player number - 1)
    };
    // A player injured off or sent off, and the minute it happened.
    struct PlayerOffInfo {
        int plyoff = 0;  // squad index (player number - 1)
        int time = 0;    // whole minutes of the match clock
    };

    static constexpr int NUM_SLOTS = 16;
    static constexpr int NUM_STARTING = 11;
    static constexpr int MAX_SUBS_LISTED = 3;
    static constexpr int MAX_OFF_LISTED = 12;

    // Fields in declaration order.
    std::array<int, NUM_SLOTS> plyix{};    // squad index by line-up slot
    std::array<int, NUM_SLOTS> fitness{};  // by squad index
    int numsubsmade = 0;
    std::array<SubOffInfo, MAX_SUBS_LISTED> subsmade{};
    int numinj = 0;
    std::array<PlayerOffInfo, MAX_OFF_LISTED> injinfo{};
    int numreds = 0;
    std::array<PlayerOffInfo, MAX_OFF_LISTED> redinfo{};
    int numreds_opp = 0;
    int formationid = 0;
    int tacklingstyle = 3;
    int mentality = 3;
    int passingstyleid = 2;
    int attackingstyle = 1;
    int tempoid = 2;
    int pressingid = 2;
    bool counterattack = false;
    bool menbehindball = false;
    bool tightmarking = false;
    bool playoffside = false;
    bool useplaymaker = false;
    bool usetargetman = false;
    int captain = 0;
    int penaltytaker = 0;
    int deadballtakerleft = 0;
    int cornertakerleft = 0;
    int playmaker = 0;
    int targetman = 0;
    std::uint8_t width = 0;
    std::uint8_t backline = 0;
    std::uint8_t creativity = 0;
    std::uint8_t attforwards = 0;
    std::uint8_t attmidfielders = 0;
    std::uint8_t attwingers = 0;
    std::array<int, NUM_STARTING> plyrinst{};
    std::array<int, NUM_STARTING> playerRoles{};
    int changedesc = 0;
};

}  // namespace ME
