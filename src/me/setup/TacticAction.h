#pragma once
// Tactics handed back to the engine's team logic by the match-day side: a
// line-up order, per-player instructions and roles, the formation, the
// set-piece takers and every option value. The team turns one into engine
// tactics (`cTeam::fillSETacticsFromTacticObject`).
#include <cstdint>
#include <vector>

namespace ME {

class TacticAction {
public:
    static constexpr int NUM_STARTING = 11;
    static constexpr int DEFAULT_SQUAD_SIZE = 16;

    // Fields in declaration order.
    std::vector<int> plyix;  // squad index by line-up slot
    std::vector<int> plyrinst = std::vector<int>(NUM_STARTING, 0);
    std::vector<int> playerRoles = std::vector<int>(NUM_STARTING, 0);
    int formationid = 0;
    std::uint8_t captain = 0;
    std::uint8_t penaltytaker = 0;
    std::uint8_t deadballtakerleft = 0;
    std::uint8_t deadballtakerright = 0;
    std::uint8_t cornertakerleft = 0;
    std::uint8_t cornertakerright = 0;
    std::uint8_t passingstyleid = 0;
    std::uint8_t mentality = 0;
    std::uint8_t tacklingstyle = 0;
    std::uint8_t targetman = 0;
    std::uint8_t playmaker = 0;
    std::uint8_t pressingid = 0;
    std::uint8_t tempoid = 0;
    std::uint8_t attackingstyle = 0;
    bool counterattack = false;
    bool menbehindball = false;
    bool tightmarking = false;
    bool playoffside = false;
    bool useplaymaker = false;
    bool usetargetman = false;
    std::uint8_t width = 0;
    std::uint8_t backline = 0;
    std::uint8_t creativity = 0;
    std::uint8_t attforwards = 0;
    std::uint8_t attmidfielders = 0;
    std::uint8_t attwingers = 0;

    TacticAction() : TacticAction(DEFAULT_SQUAD_SIZE) {}
    explicit TacticAction(int squadSize) : plyix(static_cast<std::size_t>(squadSize < 0 ? 0 : squadSize), 0) {}
};

}  // namespace ME
