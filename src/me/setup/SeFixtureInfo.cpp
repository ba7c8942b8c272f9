/*
 * Changes and restores player attributes, and builds the default match record with its two test
 * teams. Constructing a SeFixtureInfo creates the fixture data and then passes each side's literal
 * table through buildTestTeam, which makes the team, its instruction set and its player records.
 * Attribute changes keep the first original value, so a later revert undoes a whole series of them
 * at once.
 */
#include "me/setup/SeFixtureInfo.h"

#include <algorithm>
#include <array>
#include <string>

namespace ME {

// Caps only the upper end. With 0.6, a multiplier of 1.5 and a maximum of 0.8, the value becomes
// 0.8; a second call with 0.5 makes it 0.4, and RevertValue() still returns to 0.6.
void SeFixtureInfo::PlayerAttribute::MultiplyValue(float multiplier, float maxValue) {
    // Saved on the first change only; saving each time would overwrite the original with an
    // already changed value.
    if (!modded) unmoddedValue = value;
    value = std::min(value * multiplier, maxValue);
    modded = true;
}

// Set the names before the first call: the result is stored, so later changes to foreName or
// surName no longer show. "Owen" and "Hale" give "O. Hale"; without a forename the surname stands
// alone.
const std::string& SeFixtureInfo::SePlayerInfo::shortName() {
    if (ShortName == DEFAULT_SHORT_NAME) {
        ShortName = foreName.empty() ? surName : foreName.substr(0, 1) + ". " + surName;
    }
    return ShortName;
}

// Repeated calls compound, each starting from the current value. Fitness is a percentage, so in
// this list it would be cut down by a maximum meant for the skills.
void SeFixtureInfo::SePlayerInfo::MultiplyAllAttributes(float multiplier, float max) {
    for (PlayerAttribute* a :
         {&aerialAbility, &pace, &strength, &aggression, &composure, &concentration, &creativity, &leadership,
          &movement, &positioning, &workRate, &commandOfArea, &distribution, &handling, &oneOnOnes, &shotStopping,
          &flair, &marking, &tackling, &finishing, &dribbling, &longshots, &crossing, &control, &longPassing,
          &passing, &corners, &freekicks, &penalties, &stamina, &savingPenalties})
        a->MultiplyValue(multiplier, max);
}

// The list is longer than the one above because single attributes can also be changed through
// ModifyValue(). Reverting an attribute that was never changed does nothing. A new attribute has
// to be added here too, or its changes would outlast the revert.
void SeFixtureInfo::SePlayerInfo::RevertAttributeMods() {
    for (PlayerAttribute* a :
         {&aerialAbility, &pace, &strength, &aggression, &composure, &concentration, &creativity, &leadership,
          &movement, &positioning, &workRate, &commandOfArea, &distribution, &handling, &oneOnOnes, &shotStopping,
          &flair, &marking, &tackling, &finishing, &dribbling, &longshots, &crossing, &control, &longPassing,
          &passing, &corners, &freekicks, &penalties, &stamina, &volleying, &workrate, &fitness, &savingPenalties})
        a->RevertValue();
}

// The header only declares cInstructions ahead of the team record, so the members that create,
// copy or release the reference are defined here, where the type is complete.
SeFixtureInfo::SeFixtureInfoTeamData::SeFixtureInfoTeamData() : inst(makeRef<cInstructions>()) {}
SeFixtureInfo::SeFixtureInfoTeamData::~SeFixtureInfoTeamData() = default;
SeFixtureInfo::SeFixtureInfoTeamData::SeFixtureInfoTeamData(const SeFixtureInfoTeamData&) = default;
SeFixtureInfo::SeFixtureInfoTeamData& SeFixtureInfo::SeFixtureInfoTeamData::operator=(const SeFixtureInfoTeamData&) =
    default;

namespace {

// A built-in side: the club, its kits and colours, and its squad's names in
// shirt order (number 1, the keeper, first).
struct TestTeam {
    // The field order matters, because both teams below are filled by position without field
    // names.
    std::int16_t clubDataID;
    const char* name;
    const char* nameShort;
    const char* manager;
    const char* kitID;
    const char* kitIDAway;
    const char* colour;
    const char* colourAway;
    const char* numberColour;
    const char* numberColourAway;
    std::int32_t formationID;
    std::array<std::array<const char*, 2>, 18> squad;  // fore-name and surname of numbers 1 to 18
};

// A fixture keeps its skills on a scale of 0 to 20; a new player record's
// values are fractions of that scale, so the built-in squads give each skill
// as that many twentieths.
constexpr float FIXTURE_SKILL_SCALE = 20.0f;

// Run this once per record, as a second pass would scale again. A default pace of 0.6 becomes 12.
// Each attribute is replaced by a fresh one, so the scaled value counts as the original and not as
// an in-match change. Fitness is left out and stays at 100.
void onFixtureScale(SeFixtureInfo::SePlayerInfo& p) {
    for (SeFixtureInfo::PlayerAttribute* a :
         {&p.aerialAbility, &p.pace,         &p.strength,     &p.aggression, &p.composure,   &p.concentration,
          &p.creativity,    &p.leadership,   &p.movement,     &p.positioning, &p.workRate,   &p.commandOfArea,
          &p.distribution,  &p.handling,     &p.oneOnOnes,    &p.shotStopping, &p.flair,     &p.marking,
          &p.tackling,      &p.finishing,    &p.dribbling,    &p.longshots,  &p.crossing,    &p.control,
          &p.longPassing,   &p.passing,      &p.corners,      &p.freekicks,  &p.penalties,   &p.stamina,
          &p.volleying,     &p.workrate,     &p.savingPenalties})
        *a = SeFixtureInfo::PlayerAttribute(a->value * FIXTURE_SKILL_SCALE);
}

// Converts only a to z; other bytes pass through unchanged.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Fields not set here keep the record's defaults, and the constructor has already supplied the
// instruction set.
Ref<SeFixtureInfo::SeFixtureInfoTeamData> buildTestTeam(const TestTeam& t) {
    auto team = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
    team->clubDataID = t.clubDataID;
    team->name = t.name;
    team->nameShort = t.nameShort;
    team->manager = t.manager;
    team->isAI = true;
    team->kitID = t.kitID;
    team->kitIDAway = t.kitIDAway;
    team->colour = t.colour;
    team->colourAway = t.colourAway;
    team->numberColour = t.numberColour;
    team->numberColourAway = t.numberColourAway;
    team->formationID = t.formationID;
    team->direction = 1;
    team->formations = "442";
    // One entry more than the squad, so that the index equals the line-up number. Entry 0 stays
    // empty, and loops over the players must allow for it.
    team->players.resize(19);
    for (int n = 1; n <= 18; ++n) {
        auto player = makeRef<SeFixtureInfo::SePlayerInfo>();
        // The squad table counts from 0 and the line-up from 1: number 1 reads entry 0 and number
        // 18 reads entry 17.
        const auto& [foreName, surName] = t.squad[static_cast<std::size_t>(n - 1)];
        player->foreName = foreName;
        player->surName = surName;
        player->kitName = upper(surName);
        // Scales the defaults of a new record, so all players of both test teams have the same
        // skills and differ in name and, for the keeper, position.
        onFixtureScale(*player);
        // The first of the line-up keeps goal.
        if (n == 1) player->pos = 1;
        team->players[static_cast<std::size_t>(n)] = player;
    }
    return team;
}

}  // namespace

// The fixture data must exist before the teams are attached to it; its own defaults leave both
// sides empty.
SeFixtureInfo::SeFixtureInfo() : fixtureInfo(makeRef<SeFixtureInfoData>()) {
    // In the squad, the first brace opens the outer std::array, the second the array inside it and
    // the third the first player's name pair.
    fixtureInfo->home = buildTestTeam(
        {61, "Riverside Athletic", "RIV", "Ana Ferreira", "326", "356", "E90202", "9505f0", "FFFFFF", "63D0FD", 3,
         {{{"Owen", "Hale"},     {"Luca", "Brandt"},   {"Sami", "Okoro"},    {"Jonas", "Wilde"},
           {"Marco", "Tellez"},  {"Ibrahim", "Sow"},   {"Callum", "Reid"},   {"Theo", "Lindqvist"},
           {"Rafael", "Duarte"}, {"Kenji", "Mori"},    {"Elias", "Varga"},   {"Dario", "Costa"},
           {"Felix", "Amsel"},   {"Noah", "Pereira"},  {"Ravi", "Menon"},    {"Adam", "Kowal"},
           {"Tomas", "Ruiz"},    {"Piet", "Maas"}}}});
    fixtureInfo->away = buildTestTeam(
        {31, "Harbour Town", "HAR", "Tom Okafor", "278", "13", "E90202", "FEEC25", "FFFFFF", "2551B2", 1,
         {{{"Milan", "Novak"},   {"Erik", "Sand"},     {"Yusuf", "Demir"},   {"Liam", "Brennan"},
           {"Pablo", "Serra"},   {"Arne", "Holt"},     {"Kofi", "Mensah"},   {"Dennis", "Vos"},
           {"Mateo", "Rossi"},   {"Hugo", "Lambert"},  {"Aleks", "Petrov"},  {"Jamal", "Carter"},
           {"Nils", "Berg"},     {"Oscar", "Lind"},    {"Samir", "Haddad"},  {"Viktor", "Horvat"},
           {"Leon", "Fischer"},  {"Bruno", "Alves"}}}});
}

}  // namespace ME
