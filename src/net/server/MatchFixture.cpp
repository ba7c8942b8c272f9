/*
 * Turns the pre-match reply into the engine's fixture record. ReadPreMatchTeams() parses both
 * teams and throws UnreadableTeams if one is absent or malformed. BuildMatchFixture() starts from
 * a default record and lays each team over it with fillTeam(), so a name, player or stadium the
 * reply leaves out keeps its default.
 */
#include "net/server/MatchFixture.h"

#include "app/json/JsonFields.h"
#include "net/runners/RunnerTeams.h"

namespace net::server {

namespace {

GVX::TeamData readTeam(const nlohmann::json& reply, const char* member) {
    const auto* found = reply.is_object() ? GVX::Json::FindMember(reply, member) : nullptr;
    if (!found || !found->is_object()) throw UnreadableTeams(std::string("the reply has no team under ") + member);
    GVX::TeamData team;
    try {
        GVX::Json::Read(*found, team);
    } catch (const std::exception& e) {
        // Read errors are rethrown as the type used for an absent team, with the member's name in
        // front, so a caller can catch both alike.
        throw UnreadableTeams(std::string(member) + ": " + e.what());
    }
    // Both sides play the formation the record's instructions give.
    if (team.Tactics) team.Tactics->FormationID = 0;
    return team;
}

const GVX::PlayerData* findPlayer(const GVX::TeamData& team, std::int32_t id) {
    if (!team.PlayerData) return nullptr;
    for (const auto& p : *team.PlayerData)
        if (p && p->PlayerID == id) return &*p;
    return nullptr;
}

// One attribute above zero is enough; a record with none is passed over by madeOf().
bool carriesAttributes(const GVX::PlayerData& data) {
    bool any = false;
    auto look = [&](const char*, float value) { any |= value > 0.0f; };
    GVX::PlayerAttributes::Fields(data.PlayerAttributes, look);
    return any;
}

void fillTeam(ME::SeFixtureInfo::SeFixtureInfoTeamData& record, const GVX::TeamData& team, bool computer) {
    record.uid = team.uid;
    if (!team.Name.empty()) {
        record.name = team.Name;
        // The short name the offline match gives the same club.
        record.nameShort = ME::RunnerTeams::ShortName(team.Name);
    }
    record.isAI = computer;
    record.formationID = team.Tactics ? team.Tactics->FormationID : 0;
    // The line-up's first entry is the goalkeeper, on either side (the
    // built-in away squad's keeper record is not marked as one).
    const auto keeperSlot = static_cast<std::size_t>(SlotOfLineupEntry(0));
    // Called twice: first so that a team without a line-up has its keeper marked before the early
    // return, then again after players have been replaced.
    const auto markKeeper = [&] {
        if (keeperSlot < record.players.size() && record.players[keeperSlot]) record.players[keeperSlot]->pos = 1;
    };
    markKeeper();
    if (!team.Tactics || !team.Tactics->Lineup) return;
    // The engine's players of the team's records (slot 0 empty), in record order.
    const auto made = ME::RunnerTeams::PlayerInfos(team);
    const auto madeOf = [&](std::int32_t id) -> ME::Ref<ME::SeFixtureInfo::SePlayerInfo> {
        const auto records = ME::RunnerTeams::PlayerRecords(team);
        // Record 0 is found at made[1], so the bound on made is checked with i + 1.
        for (std::size_t i = 0; i < records.size() && i + 1 < made.size(); ++i)
            if (records[i]->PlayerID == id && carriesAttributes(*records[i])) return made[i + 1];
        return nullptr;
    };
    const auto& lineup = *team.Tactics->Lineup;
    for (int entry = 0; entry < LINEUP_COUNT && entry < static_cast<int>(lineup.size()); ++entry) {
        const auto& card = lineup[static_cast<std::size_t>(entry)];
        if (!card || card->PlayerID < 0) continue;  // an empty slot keeps the squad member
        const auto slot = static_cast<std::size_t>(SlotOfLineupEntry(entry));
        if (slot >= record.players.size() || !record.players[slot]) continue;
        if (auto player = madeOf(card->PlayerID)) {
            // A player with attributes replaces the squad member whole and takes the slot as
            // number. Without them the squad member stays, and only the id, the names and a rating
            // above 0 are written over.
            player->number = static_cast<std::int32_t>(slot);
            record.players[slot] = player;
            continue;
        }
        auto& player = *record.players[slot];
        player.id = card->PlayerID;
        if (const auto* data = findPlayer(team, card->PlayerID)) {
            player.foreName = data->Forename;
            player.surName = data->Surname;
            // The squad member's former short name would not fit the new names.
            player.shortName(ME::SeFixtureInfo::SePlayerInfo::DEFAULT_SHORT_NAME);
            if (data->Rating > 0) player.rating = data->Rating;
        }
    }
    markKeeper();  // whatever the keeper's own record says
}

}  // namespace

PreMatchTeams ReadPreMatchTeams(const nlohmann::json& reply) {
    return {readTeam(reply, "homeData"), readTeam(reply, "awayData")};
}

std::shared_ptr<ME::EngineMatchRecord> BuildMatchFixture(const PreMatchTeams& teams, int seed, bool againstComputer) {
    auto match = std::make_shared<ME::EngineMatchRecord>();
    auto& record = *match->record;
    record.fixtureInfo->seed = seed;
    auto home = record.fixtureInfo->home;
    auto away = record.fixtureInfo->away;
    fillTeam(*home, teams.home, false);
    // Only the away side can be computer-managed; the home side is passed false in every match.
    fillTeam(*away, teams.away, againstComputer);
    if (teams.home.Stadium && !teams.home.Stadium->Name.empty()) record.fixtureInfo->stadium = teams.home.Stadium->Name;
    ME::SetTeam(record, home, ME::TeamID::HOME);
    ME::SetTeam(record, away, ME::TeamID::AWAY);
    return match;
}

}  // namespace net::server
