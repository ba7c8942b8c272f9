/*
 * Turns JSON team documents into team records, and those into the forms the engine, the account
 * and the backend take. ReadTutorialData parses the resource and leaves the members to
 * ReadHomeAndAway. MatchRecord builds one TeamRecord per side, and that fills its players through
 * PlayerInfos. PlayerRecords is the shared filter that drops absent entries, so engine players,
 * statistics map and player search work on the same list. No state is kept between calls.
 */
#include "net/runners/RunnerTeams.h"

#include "app/json/JsonFields.h"
#include "me/setup/cInstructions.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace ME::RunnerTeams {

// Gives both teams or throws; a half-read pair never reaches the caller.
std::array<GVX::TeamData, 2> ReadHomeAndAway(const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("the team document is no JSON object");
    std::array<GVX::TeamData, 2> teams;
    const char* keys[2] = {"homeData", "awayData"};
    for (int side = 0; side < 2; ++side) {
        const nlohmann::json* member = GVX::Json::FindMember(object, keys[side]);
        if (!member || !member->is_object()) throw std::runtime_error(std::string("the team document has no ") + keys[side]);
        try {
            GVX::Json::Read(*member, teams[side]);
        } catch (const std::exception& e) {
            // The key in front tells which side failed. ReadTutorialData adds the resource's name
            // the same way, so a message reads "TutorialData: awayData: ..." and then the cause.
            throw std::runtime_error(std::string(keys[side]) + ": " + e.what());
        }
    }
    return teams;
}

std::array<GVX::TeamData, 2> ReadTutorialData() {
    const auto text = Resources::LoadText("TutorialData");
    if (!text) throw std::runtime_error("the resource TutorialData is not installed");
    // With exceptions switched off, a syntax error gives a discarded value, which gets its own
    // message on the next line.
    const nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
    if (object.is_discarded()) throw std::runtime_error("the resource TutorialData is no JSON");
    try {
        return ReadHomeAndAway(object);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("TutorialData: ") + e.what());
    }
}

std::shared_ptr<SeFixtureInfo> MatchRecord(const GVX::TeamData& home, const GVX::TeamData& away, bool awayIsAI) {
    auto record = std::make_shared<SeFixtureInfo>();
    record->fixtureInfo->home = TeamRecord(home);
    record->fixtureInfo->away = TeamRecord(away);
    // TeamRecord sets isAI to false for either side, so the away flag has to be written after it.
    record->fixtureInfo->away->isAI = awayIsAI;
    return record;
}

namespace {

// Looks the entry up by player id, not by slot, and takes the first match. The result is null for
// an empty id, a team without tactics or line-up, or a player who is not in the line-up; otherwise
// it points into the team.
const GVX::Player* lineupEntry(const GVX::TeamData& team, std::int32_t playerId) {
    if (playerId == EMPTY_SLOT || !team.Tactics || !team.Tactics->Lineup) return nullptr;
    for (const auto& entry : *team.Tactics->Lineup)
        if (entry && entry->PlayerID != EMPTY_SLOT && entry->PlayerID == playerId) return &*entry;
    return nullptr;
}

}  // namespace

std::vector<std::int32_t> LineupPlayerIds(const GVX::TeamData& team) {
    std::vector<std::int32_t> ids(LINEUP_SLOTS, EMPTY_SLOT);
    if (!team.Tactics || !team.Tactics->Lineup) return ids;
    const auto& lineup = *team.Tactics->Lineup;
    // Positions are kept, not closed up: entries 7, none, 9 give 7, -1, 9 and then -1 up to the
    // last slot. Any negative id counts as empty here, not just -1.
    for (std::size_t i = 0; i < lineup.size() && i < LINEUP_SLOTS; ++i)
        if (lineup[i] && lineup[i]->PlayerID >= 0) ids[i] = lineup[i]->PlayerID;
    return ids;
}

std::vector<const GVX::PlayerData*> PlayerRecords(const GVX::TeamData& team) {
    std::vector<const GVX::PlayerData*> records;
    if (!team.PlayerData) return records;
    // The pointers lead into the team's own list, so they hold only while that team lives and its
    // list is unchanged.
    for (const auto& record : *team.PlayerData)
        if (record) records.push_back(&*record);
    return records;
}

Ref<SeFixtureInfo::SeFixtureInfoTeamData> TeamRecord(const GVX::TeamData& team) {
    auto record = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
    record->isAI = false;
    record->name = team.Name;
    record->nameShort = ShortName(team.Name);
    record->kitID = "0";
    record->kitIDAway = "0";
    // A team without a kit gets empty colour strings. The away colours are the home ones swapped:
    // shirt in the secondary colour, number in the primary.
    const std::string primary = team.Kit ? team.Kit->PrimaryColour : std::string();
    const std::string secondary = team.Kit ? team.Kit->SecondaryColour : std::string();
    record->colour = primary;
    record->colourAway = secondary;
    record->numberColour = secondary;
    record->numberColourAway = primary;
    const std::int32_t formation = team.Tactics ? team.Tactics->FormationID : 0;
    record->inst = makeRef<cInstructions>();
    // The formation id is stored twice, as one byte here and at full width in formationID; the two
    // agree for ids 0 to 255. A team without tactics has 0 in both.
    record->inst->formationid = static_cast<std::uint8_t>(formation);
    record->formations = "442";
    record->formationID = formation;
    record->direction = 1;
    record->players = PlayerInfos(team);
    return record;
}

std::string ShortName(const std::string& name) {
    std::string out;
    int letters = 0;
    for (std::size_t i = 0; i < name.size() && letters < 3;) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // A letter's bytes: one below 0x80, else as many as its lead byte's high bits say.
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A letter cut off at the end of the name is shortened to the bytes that are left, so the
        // index never passes the end.
        length = std::min(length, name.size() - i);
        // Any character of several bytes counts as a letter and is copied as it stands, since
        // toupper works on single bytes. "Élan" gives "ÉLA": two bytes copied for the first
        // letter, then L and A raised.
        if (byte >= 0x80) {
            out.append(name, i, length);
            ++letters;
        } else if (std::isalnum(byte)) {
            out += static_cast<char>(std::toupper(byte));
            ++letters;
        }
        i += length;
    }
    return out;
}

std::vector<Ref<SeFixtureInfo::SePlayerInfo>> PlayerInfos(const GVX::TeamData& team) {
    const auto records = PlayerRecords(team);
    // One slot more than there are records: three records make four slots, and slot 0 stays an
    // empty reference.
    std::vector<Ref<SeFixtureInfo::SePlayerInfo>> players(records.size() + 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Works on a copy, so the drill changes only what the engine gets. Applied to the team's
        // own record, it would add up with each call.
        GVX::PlayerData data = *records[i];
        if (const GVX::Player* entry = lineupEntry(team, data.PlayerID); entry && entry->IsTrainingApplied())
            data.ApplyTrainingDrill(*entry->TrainingDrill);
        auto p = makeRef<SeFixtureInfo::SePlayerInfo>();
        p->foreName = data.Forename;
        p->surName = p->ShortName = p->kitName = data.Surname;
        p->pos = p->preferredPosition = data.Position;
        p->id = data.PlayerID;
        p->injType = 0;
        p->foot = std::to_string(data.Foot);
        p->rating = data.Rating;
        // The shirt number equals the player's slot. Absent records were dropped before counting,
        // so they leave no gap in the numbers.
        p->number = static_cast<std::int32_t>(i + 1);
        // A weight of 75 enters as 0.75.
        p->weight = static_cast<float>(data.Weight) * 0.01f;
        const GVX::PlayerAttributes& a = data.PlayerAttributes;
        // The engine's attribute scale: the app's attribute x 0.01 x 20 (75 enters as 15).
        const auto scaled = [](float v) { return SeFixtureInfo::PlayerAttribute(v * 0.01f * 20.0f); };
        p->aerialAbility = scaled(a.AerialAbility);
        p->pace = scaled(a.Pace);
        p->strength = scaled(a.Strength);
        p->aggression = scaled(a.Aggression);
        p->composure = scaled(a.Composure);
        p->concentration = scaled(a.Concentration);
        p->creativity = scaled(a.Creativity);
        p->leadership = scaled(a.Leadership);
        p->movement = scaled(a.Movement);
        p->positioning = scaled(a.Positioning);
        p->workRate = scaled(a.WorkRate);
        p->commandOfArea = scaled(a.GkCommandOfArea);
        p->distribution = scaled(a.GkDistribution);
        p->handling = scaled(a.GkHandling);
        p->oneOnOnes = scaled(a.GkOneOnOnes);
        p->shotStopping = scaled(a.GkShotStopping);
        p->flair = scaled(a.Flair);
        p->marking = scaled(a.Marking);
        p->tackling = scaled(a.Tackling);
        p->finishing = scaled(a.Finishing);
        p->dribbling = scaled(a.Dribbling);
        p->longshots = scaled(a.Longshots);
        p->crossing = scaled(a.Crossing);
        p->control = scaled(a.Control);
        p->longPassing = scaled(a.LongPassing);
        p->passing = scaled(a.Passing);
        p->corners = scaled(a.Corners);
        p->freekicks = scaled(a.Freekicks);
        p->penalties = scaled(a.Penalties);
        p->stamina = scaled(a.Stamina);
        p->volleying = scaled(a.Volleying);
        // The engine record has two fields that differ only in a capital letter; both get the same
        // value.
        p->workrate = scaled(a.WorkRate);
        // Not read from the record: each player starts with the same fixed fitness.
        p->fitness = SeFixtureInfo::PlayerAttribute(100.0f);
        p->savingPenalties = SeFixtureInfo::PlayerAttribute(a.GkSavingPenalities);
        p->skinColour = data.SkinColour;
        p->hairStyle = data.HairStyle;
        p->hairColour = data.HairColour;
        p->facialHair = data.FacialHair;
        p->longSleeves = false;
        players[i + 1] = p;
    }
    return players;
}

// Starting from an explicit object makes a team without records give {} instead of null. JSON keys
// are strings, hence the conversion of the id; two records with the same id share one entry.
nlohmann::json PlayersStatsMap(const GVX::TeamData& team) {
    nlohmann::json map = nlohmann::json::object();
    for (const GVX::PlayerData* record : PlayerRecords(team))
        map[std::to_string(record->PlayerID)] = nlohmann::json::object();
    return map;
}

// nlohmann builds an object from a list whose items are all pairs starting with a string, so each
// item must keep that form. ordered_json keeps the members in the order written.
nlohmann::ordered_json ResultMembers(const std::string& uid, const GVX::TeamData& home, const GVX::TeamData& away,
                                     int homeGoals, int awayGoals) {
    return {{"homeData",
             {{"uid", uid}, {"name", home.Name}, {"goals", homeGoals}, {"players", PlayersStatsMap(home)}}},
            {"awayData", {{"goals", awayGoals}, {"name", away.Name}}},
            {"isBot", true},
            {"seed", 0}};
}

// The home team is searched first, so an id found in both teams gives the home record. The pointer
// leads into the team passed in and must not outlive it.
const GVX::PlayerData* FindPlayerDataInTeams(std::int32_t playerId, const GVX::TeamData& home,
                                             const GVX::TeamData& away) {
    for (const GVX::TeamData* team : {&home, &away})
        for (const GVX::PlayerData* record : PlayerRecords(*team))
            if (record->PlayerID == playerId) return record;
    return nullptr;
}

}  // namespace ME::RunnerTeams
