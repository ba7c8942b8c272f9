// Whether a fouled player is hurt, how badly and by what. The chance grows
// with the danger of the challenge; severe injuries are rare. Nobody is
// hurt in a friendly, a keeper never, and a side loses at most two players
// to injury in a match. The injury is one of the table's kinds of that
// severity that a challenge from behind or any side can cause at that
// height, and its length is drawn between the kind's limits.
//
// Draws: one for the chance, then, when kinds qualify, one to pick the kind
// and one for its length.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRand.h"
#include "me/player/cInjuryProps.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// The rarity of each severity: a chance value must reach 1 - threshold^1.1
// to pass the severity below it.
constexpr std::array<float, 5> kSeverityThresholds{0.025f, 0.00125f, 0.00015f, 0.00003f, 0.0f};
constexpr std::size_t kMaxInjuriesPerSide = 2;

int severityOf(float chance) {
    for (std::size_t k = 0; k < kSeverityThresholds.size(); ++k)
        if (chance < 1.0f - std::pow(kSeverityThresholds[k], 1.1f)) return static_cast<int>(k);
    return static_cast<int>(kSeverityThresholds.size());
}

int code(const std::map<std::string, int>& codes, const char* name) {
    auto it = codes.find(name);
    if (it == codes.end())
        throw std::logic_error(std::string("cPlayer::checkForInjury: the injury table has no code \"") + name + "\"");
    return it->second;
}

}  // namespace

Ref<cStateInfo> cPlayer::checkForInjury(const cInjuryProps& injAttrs, cPlayer* tackledPlayer,
                                        cPlayer* /*interceptPlayer*/) {
    if (!tackledPlayer || !tackledPlayer->team) throw std::invalid_argument("cPlayer::checkForInjury: no fouled player");
    if (!match || !match->soccerEngine || !match->soccerEngine->injuries)
        throw std::logic_error("cPlayer::checkForInjury: the player belongs to no engine with an injury table");
    cSoccerEngine& engine = *match->soccerEngine;
    cInjuries& table = *engine.injuries;
    cRand& rand = *engine.rand;

    const float a = rand.Float();
    float chance = 1.0f - std::pow(a, 1.0f - injAttrs.danger / 100.0f);
    const MatchdayFixture* fixture = MatchdayData::matchFixture;
    if (fixture && fixture->competitionType == CompetitionType::Friendly) chance = 0.0f;
    if (tackledPlayer->currentTacticalPos == TacticalPos::GK) chance = 0.0f;
    const int forced = MatchDebugSettings::DebugForceInjuries();
    if (forced >= 1) chance = static_cast<float>(forced - 1);

    int severity = severityOf(chance);
    cMatchStats* stats = match->matchStats ? match->matchStats : engine.matchStats.get();
    if (!stats) throw std::logic_error("cPlayer::checkForInjury: the match has no statistics");
    if (stats->team(tackledPlayer->team->homeAway).injIDs.size() >= kMaxInjuriesPerSide) severity = 0;

    bool injured = false;
    std::int32_t injID = 0;
    std::int32_t injLen = 0;
    if (severity != 0 && injAttrs.teamPos != 1 && injAttrs.height < injAttrs.playerHeight) {
        const int any = code(table.direction, "ANY");
        const int back = code(table.direction, "BACK");
        const int anyCause = code(table.causes, "ANY");
        const int challenge = code(table.causes, "CHALLENGE");
        const int highLeg = code(table.height, "HIGHLEG");
        const bool low = injAttrs.height < injAttrs.playerHeight / 2.0f;
        std::vector<int> candidates;
        for (const auto& [id, kind] : table.data) {
            if (kind.severity != severity) continue;
            if (kind.direction != back && kind.direction != any) continue;
            if (kind.cause != challenge && kind.cause != anyCause) continue;
            if (low ? kind.height > highLeg : kind.height <= highLeg) continue;
            candidates.push_back(id);
        }
        if (!candidates.empty()) {
            injID = rand.list(candidates);
            injLen = table.getDuration(table.data.at(injID));
            injured = true;
        }
    }

    Ref<cStateInfo> result = makeRef<cStateInfo>();
    result->set("isInjured", injured);
    result->set("injID", injID);
    result->set("injLen", injLen);
    return result;
}

}  // namespace ME
