/*
 * Provides fixed sets of tactical positions, so that a rule can ask whether a position belongs to
 * a group without listing the positions itself. The sets overlap freely and one position sits in
 * many of them, so they do not divide the pitch into separate zones. Order within a set has no
 * bearing on a membership test. The formation kinds at the end are a separate enumeration whose
 * zero value is the unknown one.
 */
#pragma once
// Named groups of tactical positions; readers test a player's current
// position for membership.
#include "me/setup/MatchdayTacticsData.h"

#include <array>

namespace ME {

// Each array states its size. A size larger than its list still compiles and fills the rest with
// the enumeration's zero value, which would quietly join the group; a size too small fails to
// compile. Change the number together with the list.
struct cFormationConstants {
    using TacticalPos = MatchdayTacticsData::TacticalPos;

    static constexpr std::array<TacticalPos, 3> POS_GK_DC_DLR = {TacticalPos::GK, TacticalPos::DC, TacticalPos::DLR};
    // Not the opposite of the six-position set below: DMLR is in neither, so a player there fails
    // both tests.
    static constexpr std::array<TacticalPos, 4> POS_GK_DC_DLR_DM = {
        TacticalPos::GK, TacticalPos::DC, TacticalPos::DLR, TacticalPos::DM};
    static constexpr std::array<TacticalPos, 6> POS_MC_MLR_AM_AMLR_FC_FLR = {
        TacticalPos::MC, TacticalPos::MLR, TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FC, TacticalPos::FLR};
    static constexpr std::array<TacticalPos, 2> POS_DC_DLR = {TacticalPos::DC, TacticalPos::DLR};
    static constexpr std::array<TacticalPos, 2> POS_DM_MC = {TacticalPos::DM, TacticalPos::MC};
    static constexpr std::array<TacticalPos, 4> POS_DM_DMLR_MC_MLR = {
        TacticalPos::DM, TacticalPos::DMLR, TacticalPos::MC, TacticalPos::MLR};
    static constexpr std::array<TacticalPos, 4> POS_MC_MLR_AM_AMLR = {
        TacticalPos::MC, TacticalPos::MLR, TacticalPos::AM, TacticalPos::AMLR};
    // The four-position set above plus DM; DMLR is left out here too.
    static constexpr std::array<TacticalPos, 5> POS_DM_MC_MLR_AM_AMLR = {
        TacticalPos::DM, TacticalPos::MC, TacticalPos::MLR, TacticalPos::AM, TacticalPos::AMLR};
    static constexpr std::array<TacticalPos, 3> POS_DM_MC_AM = {TacticalPos::DM, TacticalPos::MC, TacticalPos::AM};
    static constexpr std::array<TacticalPos, 2> POS_MLR_DMLR = {TacticalPos::MLR, TacticalPos::DMLR};
    static constexpr std::array<TacticalPos, 3> POS_DLR_DMLR_MLR = {
        TacticalPos::DLR, TacticalPos::DMLR, TacticalPos::MLR};
    // Holds DMLR, not DLR, whatever the name says.
    static constexpr std::array<TacticalPos, 6> POS_DM_DLR_MC_MLR_AM_AMLR = {
        TacticalPos::DM, TacticalPos::DMLR, TacticalPos::MC, TacticalPos::MLR, TacticalPos::AM, TacticalPos::AMLR};
    // Includes DMLR, unlike the GK, DC, DLR and DM set, and leaves out GK.
    static constexpr std::array<TacticalPos, 4> POS_DC_DLR_DM_DMLR = {
        TacticalPos::DC, TacticalPos::DLR, TacticalPos::DM, TacticalPos::DMLR};
    static constexpr std::array<TacticalPos, 4> POS_DLR_DMLR_MLR_AMLR = {
        TacticalPos::DLR, TacticalPos::DMLR, TacticalPos::MLR, TacticalPos::AMLR};
    static constexpr std::array<TacticalPos, 2> POS_MC_AM = {TacticalPos::MC, TacticalPos::AM};
    static constexpr std::array<TacticalPos, 2> POS_DM_DMLR = {TacticalPos::DM, TacticalPos::DMLR};
    static constexpr std::array<TacticalPos, 2> POS_MC_MLR = {TacticalPos::MC, TacticalPos::MLR};
    static constexpr std::array<TacticalPos, 2> POS_AM_AMLR = {TacticalPos::AM, TacticalPos::AMLR};
    static constexpr std::array<TacticalPos, 3> POS_AM_AMLR_FLR = {
        TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FLR};
    // Differs from the six-position set near the top by lacking MLR alone.
    static constexpr std::array<TacticalPos, 5> POS_MC_AM_AMLR_FLR_FC = {
        TacticalPos::MC, TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FLR, TacticalPos::FC};
    static constexpr std::array<TacticalPos, 2> POS_AMLR_FLR = {TacticalPos::AMLR, TacticalPos::FLR};
    static constexpr std::array<TacticalPos, 2> POS_FC_FLR = {TacticalPos::FC, TacticalPos::FLR};
    // The union of the AM/AMLR and FC/FLR pairs, so a change to either pair probably belongs here
    // too.
    static constexpr std::array<TacticalPos, 4> POS_AM_AMLR_FC_FLR = {
        TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FC, TacticalPos::FLR};
    static constexpr std::array<TacticalPos, 2> POS_FC_AM = {TacticalPos::FC, TacticalPos::AM};

    // ---- team shape: the kinds of formation the side's positions make ----
    enum class FormationTactic : int { _Unknown = 0, _352, _343, _3331, _4231, _442Diamond, _442, _4222, _433 };
};

}  // namespace ME
