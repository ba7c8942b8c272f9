/*
 * Answers kit colours for a pitch person, from the installed source if there is one and otherwise
 * from the match-day fixture. The fallback reads both teams' colours first, since officials and
 * keepers are coloured against both sides, then lays out the twelve entries by person type.
 */
#include "match/models/FixtureKitSource.h"

#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/PlayerModelData.h"
#include "match/models/CreateRefereeModel.h"
#include "match/models/ModelKitColours.h"

FixtureKitSource& FixtureKitSource::Current() {
    static FixtureKitSource fallback;
    // Checked on each call, so a newly installed source answers from the next call on; a reference
    // kept from before may outlive its source.
    return installed ? *installed : fallback;
}

FixtureKitSource::Colours FixtureKitSource::GetColourUsingPlayerType(PitchPlayerType type) const {
    using T = PitchPlayerType;
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    auto bw = [](const Color& c) { return GVX::PlayerModelData::GetBlackOrWhite(c)[0]; };
    // These stand for any side whose team is missing: white for home, black for away, each side on
    // its own.
    Color home1 = white, home2 = white, away1 = black, away2 = black;
    if (const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture()) {
        if (fixture->homeTeam) {
            home1 = ME::MatchdayColours::HexToColour(fixture->homeTeam->kit.HomeColour1);
            home2 = ME::MatchdayColours::HexToColour(fixture->homeTeam->kit.HomeColour2);
        }
        if (fixture->awayTeam) {
            away1 = ME::MatchdayColours::HexToColour(fixture->awayTeam->kit.AwayColour1);
            away2 = ME::MatchdayColours::HexToColour(fixture->awayTeam->kit.AwayColour2);
        }
    }
    switch (type) {
        // Shorts take the second colour and socks the first. Each text colour is the black or
        // white chosen for the first kit colour, and its outline the one chosen for the second.
        case T::HOME_PLAYER: return {home1, home2, home2, home1, bw(home1), bw(home2), bw(home1), bw(home2),
                                     bw(home1), bw(home2), bw(home1), bw(home2)};
        case T::AWAY_PLAYER: return {away1, away2, away2, away1, bw(away1), bw(away2), bw(away1), bw(away2),
                                     bw(away1), bw(away2), bw(away1), bw(away2)};
        case T::REFEREE:
        case T::LINESMAN: {
            const Color r = ModelKitColours::FindHighestContrastColor(home1, away1, GVX::CreateRefereeModel::ShirtCandidates());
            const Color t = bw(r);
            // The referee's text is picked against his shirt and the outline against that text; a
            // linesman has both in black.
            const Color text = type == T::REFEREE ? bw(r) : black;
            const Color outline = type == T::REFEREE ? bw(t) : black;
            return {r, black, black, black, t, t, text, outline, text, outline, text, outline};
        }
        case T::PHYSIO: return {black, black, black, black, white, white, white, white, white, white, white, white};
        case T::MEDIC:
            return {white, white, white, white, black, black, black, black, black, black, black, black};
        default: {
            // The remaining types are told apart by parity, even for home and odd for away, so the
            // enum's numbering matters here. The keeper's own side is passed first and the
            // opponent second.
            const bool home = static_cast<int>(type) % 2 == 0;
            const Color k = ModelKitColours::GetHomeKeeperColor(home ? home1 : away1, home ? away1 : home1);
            const Color b = bw(k);
            return {k, k, k, k, b, b, b, b, b, b, b, b};
        }
    }
}
