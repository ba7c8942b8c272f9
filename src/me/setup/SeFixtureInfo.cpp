#include "me/setup/SeFixtureInfo.h"

#include <algorithm>

namespace ME {

void SeFixtureInfo::PlayerAttribute::MultiplyValue(float multiplier, float maxValue) {
    if (!modded) unmoddedValue = value;
    value = std::min(value * multiplier, maxValue);
    modded = true;
}

const std::string& SeFixtureInfo::SePlayerInfo::shortName() {
    if (ShortName == DEFAULT_SHORT_NAME) {
        ShortName = foreName.empty() ? surName : foreName.substr(0, 1) + ". " + surName;
    }
    return ShortName;
}

void SeFixtureInfo::SePlayerInfo::MultiplyAllAttributes(float multiplier, float max) {
    for (PlayerAttribute* a :
         {&aerialAbility, &pace, &strength, &aggression, &composure, &concentration, &creativity, &leadership,
          &movement, &positioning, &workRate, &commandOfArea, &distribution, &handling, &oneOnOnes, &shotStopping,
          &flair, &marking, &tackling, &finishing, &dribbling, &longshots, &crossing, &control, &longPassing,
          &passing, &corners, &freekicks, &penalties, &stamina, &savingPenalties})
        a->MultiplyValue(multiplier, max);
}

void SeFixtureInfo::SePlayerInfo::RevertAttributeMods() {
    for (PlayerAttribute* a :
         {&aerialAbility, &pace, &strength, &aggression, &composure, &concentration, &creativity, &leadership,
          &movement, &positioning, &workRate, &commandOfArea, &distribution, &handling, &oneOnOnes, &shotStopping,
          &flair, &marking, &tackling, &finishing, &dribbling, &longshots, &crossing, &control, &longPassing,
          &passing, &corners, &freekicks, &penalties, &stamina, &volleying, &workrate, &fitness, &savingPenalties})
        a->RevertValue();
}

SeFixtureInfo::SeFixtureInfoTeamData::SeFixtureInfoTeamData() : inst(makeRef<cInstructions>()) {}
SeFixtureInfo::SeFixtureInfoTeamData::~SeFixtureInfoTeamData() = default;
SeFixtureInfo::SeFixtureInfoTeamData::SeFixtureInfoTeamData(const SeFixtureInfoTeamData&) = default;
SeFixtureInfo::SeFixtureInfoTeamData& SeFixtureInfo::SeFixtureInfoTeamData::operator=(const SeFixtureInfoTeamData&) =
    default;

namespace {

struct TestTeam {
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
    const char* keeperSurname;
    const char* surnamePrefix;
    bool keeperPos;  // whether the keeper record is marked as a goalkeeper
};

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
    team->players.resize(19);
    for (int n = 1; n <= 18; ++n) {
        auto player = makeRef<SeFixtureInfo::SePlayerInfo>();
        if (n == 1) {
            player->surName = t.keeperSurname;
            if (t.keeperPos) player->pos = 1;
        } else {
            player->surName = std::string(t.surnamePrefix) + std::to_string(n);
        }
        team->players[static_cast<std::size_t>(n)] = player;
    }
    return team;
}

}  // namespace

SeFixtureInfo::SeFixtureInfo() : fixtureInfo(makeRef<SeFixtureInfoData>()) {
    fixtureInfo->home = buildTestTeam({61, "Red Test FC", "RED", "Red Manager", "326", "356", "E90202", "9505f0",
                                       "FFFFFF", "63D0FD", 3, "redKeeper", "red ", true});
    fixtureInfo->away = buildTestTeam({31, "Blue Test FC", "BLU", "Blue Manager", "278", "13", "E90202", "FEEC25",
                                       "FFFFFF", "2551B2", 1, "blueKeeper", "blue ", false});
}

}  // namespace ME
