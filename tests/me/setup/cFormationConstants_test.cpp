/*
 * Checks that each position group holds the positions its own name spells out, in the same order.
 * A macro pairs a group's contents with its identifier as text, a parser turns that text back into
 * positions, and the test compares the two lists. One group is compared with a list written out by
 * hand instead, because its name and contents differ.
 */
#include "me/setup/cFormationConstants.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ME {
namespace {

using P = MatchdayTacticsData::TacticalPos;

struct Group {
    std::string name;
    std::vector<P> positions;
};

// Stringizing the identifier keeps name and contents tied together, so an entry in the list below
// cannot be labelled with another group's name.
#define GROUP(n) Group{#n, {cFormationConstants::n.begin(), cFormationConstants::n.end()}}

// The positions a group's name lists, in order.
std::vector<P> fromName(const std::string& name) {
    static const std::map<std::string, P> token = {
        {"GK", P::GK}, {"DC", P::DC},   {"DLR", P::DLR}, {"DM", P::DM}, {"DMLR", P::DMLR}, {"MC", P::MC},
        {"MLR", P::MLR}, {"AM", P::AM}, {"AMLR", P::AMLR}, {"FC", P::FC}, {"FLR", P::FLR}};
    std::vector<P> out;
    // For example, POS_DM_MC becomes DM_MC, which splits into DM and MC.
    std::stringstream in(name.substr(4));  // after "POS_"
    // at() throws on a token missing from the map, so a new abbreviation must be added there
    // first.
    for (std::string t; std::getline(in, t, '_');) out.push_back(token.at(t));
    return out;
}

TEST(FormationGroups, HoldWhatTheirNamesList) {
    const Group groups[] = {
        GROUP(POS_GK_DC_DLR),        GROUP(POS_GK_DC_DLR_DM),   GROUP(POS_MC_MLR_AM_AMLR_FC_FLR),
        GROUP(POS_DC_DLR),           GROUP(POS_DM_MC),          GROUP(POS_DM_DMLR_MC_MLR),
        GROUP(POS_MC_MLR_AM_AMLR),   GROUP(POS_DM_MC_MLR_AM_AMLR), GROUP(POS_DM_MC_AM),
        GROUP(POS_MLR_DMLR),         GROUP(POS_DLR_DMLR_MLR),   GROUP(POS_DC_DLR_DM_DMLR),
        GROUP(POS_DLR_DMLR_MLR_AMLR), GROUP(POS_MC_AM),         GROUP(POS_DM_DMLR),
        GROUP(POS_MC_MLR),           GROUP(POS_AM_AMLR),        GROUP(POS_AM_AMLR_FLR),
        GROUP(POS_MC_AM_AMLR_FLR_FC), GROUP(POS_AMLR_FLR),      GROUP(POS_FC_FLR),
        GROUP(POS_AM_AMLR_FC_FLR),   GROUP(POS_FC_AM),
    };
    for (const Group& g : groups) EXPECT_EQ(g.positions, fromName(g.name)) << g.name;
    // The one group whose name says DLR where it holds DMLR.
    const std::vector<P> wide(cFormationConstants::POS_DM_DLR_MC_MLR_AM_AMLR.begin(),
                              cFormationConstants::POS_DM_DLR_MC_MLR_AM_AMLR.end());
    EXPECT_EQ(wide, (std::vector<P>{P::DM, P::DMLR, P::MC, P::MLR, P::AM, P::AMLR}));
}

}  // namespace
}  // namespace ME
