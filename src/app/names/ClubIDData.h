/*
 * Gives compile-time integer IDs for clubs and tells whether an ID belongs to the licensed league.
 * The constants feed one array, and the membership test searches that array alone, so a constant
 * that is not listed there does not count as a league club. All members are static and constexpr,
 * so there is no object to create and nothing to set up before use.
 */
#pragma once
// The club data IDs of the name data of the licensed league's pack: the
// 36 clubs of its two divisions and three more clubs, each constant named
// after its club. Two names stand for the one club ID 134.
#include <algorithm>
#include <array>
#include <cstdint>

struct ClubIDData {
    // The licensed league's two divisions.
    static constexpr std::int32_t ASHMERE_UNITED = 29;
    static constexpr std::int32_t BRACKENHOLT_CITY = 30;
    static constexpr std::int32_t CALDERWICK_ATHLETIC = 31;
    static constexpr std::int32_t DUNHAVEN_TOWN = 32;
    static constexpr std::int32_t ELMSHAVEN_FC = 33;
    static constexpr std::int32_t FENHOLT_WANDERERS = 34;
    static constexpr std::int32_t GLENMERE_ROVERS = 35;
    static constexpr std::int32_t HALLOWFORD_CITY = 36;
    static constexpr std::int32_t IRONMERE_FC = 37;
    static constexpr std::int32_t JUNIPERHOLT_VALE = 38;
    static constexpr std::int32_t KESTRELWICK_FC = 39;
    static constexpr std::int32_t LANGHAVEN_UNITED = 40;
    static constexpr std::int32_t MARLHOLT_HEATH = 41;
    static constexpr std::int32_t NORTHMERE_FC = 42;
    static constexpr std::int32_t OAKHAVEN_ALBION = 43;
    static constexpr std::int32_t PENWICK_TOWN = 44;
    static constexpr std::int32_t QUARRYFORD_FC = 45;
    static constexpr std::int32_t RAVENHOLT_FC = 46;
    // The numbering has gaps: 47 and 49 have no constant here, and after 53 it resumes at 814. A
    // range check from 29 to 53 would accept both gaps.
    static constexpr std::int32_t SALTWICK_UNITED = 48;
    static constexpr std::int32_t THORNHAVEN_CITY = 50;
    static constexpr std::int32_t UPMERE_VALE = 51;
    static constexpr std::int32_t WESTHOLT_FC = 52;
    static constexpr std::int32_t YARROWICK_ATHLETIC = 53;
    static constexpr std::int32_t ALDERMERE_FC = 814;
    static constexpr std::int32_t BIRCHWICK_TOWN = 815;
    static constexpr std::int32_t COPPERHOLT_UNITED = 816;
    static constexpr std::int32_t DRAYHAVEN_ROVERS = 817;
    static constexpr std::int32_t EMBERFORD_CITY = 818;
    static constexpr std::int32_t FALCONMERE_FC = 819;
    static constexpr std::int32_t GREYWATER_ATHLETIC = 820;
    static constexpr std::int32_t HOLLOWMERE_TOWN = 821;
    static constexpr std::int32_t IVORYDALE_FC = 822;
    static constexpr std::int32_t JASPERFORD_UNITED = 823;
    static constexpr std::int32_t KINGSHOLT_ROVERS = 824;
    static constexpr std::int32_t LARKHAVEN_CITY = 825;
    static constexpr std::int32_t MOORWICK_FC = 826;
    // The three further clubs.
    static constexpr std::int32_t NETHERWOOD_FC = 134;
    // Shares its value with the name above, so a switch with a case for each of the two does not
    // compile.
    static constexpr std::int32_t NETHERWOOD_COUNTY = 134;
    static constexpr std::int32_t OSPREY_VALE = 608;

    // The constants used here have to be declared above this line. The size is fixed at 36: a
    // longer list does not compile, while a shorter one is filled up with 0, and ID 0 would then
    // pass as a league club.
    static constexpr std::array<std::int32_t, 36> LicensedLeagueClubs{
        ASHMERE_UNITED, BRACKENHOLT_CITY, CALDERWICK_ATHLETIC, DUNHAVEN_TOWN, ELMSHAVEN_FC, FENHOLT_WANDERERS,
        GLENMERE_ROVERS, HALLOWFORD_CITY, IRONMERE_FC, JUNIPERHOLT_VALE, KESTRELWICK_FC, LANGHAVEN_UNITED,
        MARLHOLT_HEATH, NORTHMERE_FC, OAKHAVEN_ALBION, PENWICK_TOWN, QUARRYFORD_FC, RAVENHOLT_FC,
        SALTWICK_UNITED, THORNHAVEN_CITY, UPMERE_VALE, WESTHOLT_FC, YARROWICK_ATHLETIC, ALDERMERE_FC,
        BIRCHWICK_TOWN, COPPERHOLT_UNITED, DRAYHAVEN_ROVERS, EMBERFORD_CITY, FALCONMERE_FC, GREYWATER_ATHLETIC,
        HOLLOWMERE_TOWN, IVORYDALE_FC, JASPERFORD_UNITED, KINGSHOLT_ROVERS, LARKHAVEN_CITY, MOORWICK_FC
    };

    // True for the clubs of the licensed league's two divisions.
    static constexpr bool IsBundesligaTeam(std::int32_t clubID) {
        // A linear search: 814 is found at index 23, while 47 runs to the end and gives false. 134
        // and 608 also give false, since the array leaves them out.
        return std::find(LicensedLeagueClubs.begin(), LicensedLeagueClubs.end(), clubID) != LicensedLeagueClubs.end();
    }
};
