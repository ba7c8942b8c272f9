/*
 * Writes the field descriptions of the events whose values need shortening or are too long to stay
 * inline in the header. Players are reduced to an ID or a count, and callbacks to whether they are
 * set, so describing an event with a large squad stays short.
 */
#include "app/events/AppEvents.h"

namespace GVX {

namespace {
std::string describe(const Player& p) { return "Player " + std::to_string(p.PlayerID); }
std::string describe(const std::vector<Player>& players) { return std::to_string(players.size()) + " players"; }
}  // namespace

void AdvancedSearchCritera::DescribeFields(FieldList& f) const {
    f("Positions", Positions);
    f("AllPositionsSet", AllPositionsSet);
    f("NationalityCode", NationalityCode);
    f("LeagueCode", LeagueCode);
    // std::to_string prints floats with six decimals, so the default range reads
    // "50.000000-99.000000".
    f("RatingValues", std::to_string(RatingValues[0]) + "-" + std::to_string(RatingValues[1]));
    f("PlayerName", PlayerName);
    f("NoFilters", NoFilters);
}

void AdvancedSearchEvent::DescribeFields(FieldList& f) const {
    f("OnCardReorder", OnCardReorder ? "set" : "none");
    f("OnCardReset", OnCardReset ? "set" : "none");
}

void ApplyWildCardsCall::DescribeFields(FieldList& f) const {
    f("updatedPlayer", describe(updatedPlayer));
    f("ApplyAmount", ApplyAmount);
}

void DisplayDraftPlayers::DescribeFields(FieldList& f) const {
    // The elements are pairs of record and draft value, which the describe overloads do not
    // accept, so the count is built here.
    f("SelectedDraftPlayers", std::to_string(SelectedDraftPlayers.size()) + " players");
    f("PitchIndex", PitchIndex);
}

void OnPlayerExchangeAutoPick::DescribeFields(FieldList& f) const { f("PlayerSelection", describe(PlayerSelection)); }
void OnSquadPageCardReset::DescribeFields(FieldList& f) const { f("Players", describe(Players)); }
void OnSquadPageCardsFiltered::DescribeFields(FieldList& f) const { f("SearchedPlayers", describe(SearchedPlayers)); }
// Inside this class Player names the member, not the type, so the argument is the carried player.
void OnPlayerReleased::DescribeFields(FieldList& f) const { f("Player", describe(Player)); }
void OnPlayerUpgraded::DescribeFields(FieldList& f) const { f("Player", describe(Player)); }
void OnWildCardsApplied::DescribeFields(FieldList& f) const { f("Player", describe(Player)); }
void UpgradePlayerCall::DescribeFields(FieldList& f) const { f("UpdatedPlayer", describe(UpdatedPlayer)); }

}  // namespace GVX
