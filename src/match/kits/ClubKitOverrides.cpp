/*
 * Holds a fixed table of club colours and patterns and looks up a club's row in it. The first call
 * to All builds the table through makeRows, which in turn has the palette built from its
 * hexadecimal texts; both then stay unchanged for the rest of the program. An empty slot in a row
 * means that the caller keeps its own colour or pattern, so a club can fix just part of its kit.
 */
#include "match/kits/ClubKitOverrides.h"

#include "match/day/MatchdayColours.h"

#include <algorithm>

namespace ME {

namespace {

using Opt = std::optional<Color>;
using Style = MatchdayKitStyle;
// Short for "not fixed" in the rows below. It turns into an empty optional both as a colour slot
// and as a pattern.
constexpr std::nullopt_t N = std::nullopt;

// The runtime's named colours.
constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1},
    yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};

// A family: the shirt's two colours, shorts and socks, and one text colour
// with its outline for the trims and the three texts.
ClubKitOverride::Family fam(Opt p, Opt s, Opt shorts, Opt socks, Opt text = N, Opt outline = N) {
    // The first four slots are the two shirt colours, shorts and socks. The text colour then fills
    // slots 4, 6, 8 and 10 and the outline 5, 7, 9 and 11. Club 29 at home therefore gets white in
    // the even ones and navy blue in the odd ones, while a family given without text colours
    // leaves all eight empty.
    return {p, s, shorts, socks, text, outline, text, outline, text, outline, text, outline};
}

// Each row gives the club id, the home family, the away family, the home pattern and the away
// pattern. The ids must stay unique, because Find stops at the first match and a second row for
// the same club would never be reached.
std::vector<ClubKitOverride> makeRows() {
    // Calling the function, and not reading a global, makes sure the palette is filled before the
    // first row copies a colour from it.
    const ClubKitOverrides::Palette& c = ClubKitOverrides::palette();
    std::vector<ClubKitOverride> rows = {
        {29, fam(c.navyBlue, white, c.navyBlue, c.navyBlue, white, c.navyBlue), fam(white, c.navyBlue, white, white, c.navyBlue, white), Style::Block, Style::Block},
        {30, fam(c.brightGreen, black, black, c.brightGreen, black, c.brightGreen), fam(black, c.brightGreen, black, black), Style::Stripes, Style::Stripes},
        {31, fam(c.darkGreen, white, white, c.darkGreen), fam(white, c.darkGreen, c.darkGreen, white, c.darkGreen, white), N, Style::Hoops},
        {32, fam(c.darkBlue, c.gold, c.darkBlue, c.gold, c.gold, c.darkBlue), fam(c.gold, c.darkBlue, c.gold, c.gold), Style::Block, Style::Sleeves},
        {33, fam(c.darkRed, c.gold, c.darkRed, c.darkRed, c.gold, black), fam(white, c.darkRed, white, c.darkRed, c.darkRed, white), N, N},
        {34, fam(c.purple, white, c.purple, white), fam(yellow, c.purple, c.purple, yellow, c.purple, yellow), Style::Sleeves, Style::Block},
        {35, fam(c.maroon, c.skyBlue, white, c.maroon, white, c.maroon), fam(c.skyBlue, c.maroon, c.skyBlue, c.skyBlue), Style::Block, N},
        {36, fam(c.turquoise, black, black, c.turquoise, black, white), fam(black, c.turquoise, black, black, c.turquoise, black), Style::Stripes, Style::Block},
        {37, fam(red, white, white, red, white, red), fam(blue, white, blue, blue, white, blue), Style::Stripes, Style::Stripes},
        {38, fam(blue, white, white, blue), fam(yellow, blue, blue, yellow, blue, yellow), N, N},
        {39, fam(c.claret, c.skyBlue, white, c.skyBlue, c.skyBlue, c.claret), fam(c.skyBlue, c.claret, c.claret, c.skyBlue), Style::Block, Style::Hoops},
        {40, fam(c.amber, black, black, c.amber, black, c.amber), fam(black, c.amber, black, black, c.amber, black), Style::Stripes, Style::Block},
        {41, fam(c.tangerine, black, white, c.tangerine), fam(white, c.tangerine, white, white, c.tangerine, white), N, Style::Sleeves},
        {42, fam(c.royalBlue, white, c.royalBlue, white, white, c.royalBlue), fam(c.cherry, white, c.cherry, c.cherry), Style::Block, N},
        {43, fam(c.cherry, black, black, black, white, black), fam(grey, c.cherry, grey, grey, c.cherry, grey), Style::Sleeves, Style::Stripes},
        {44, fam(green, white, white, green, white, black), fam(white, green, green, white), N, N},
        {45, fam(c.olive, c.gold, c.olive, c.olive, c.gold, black), fam(c.gold, c.olive, c.gold, c.gold, c.olive, c.gold), Style::Block, Style::Block},
        {46, fam(c.slate, c.coral, c.slate, c.coral), fam(c.coral, c.slate, c.slate, c.coral, white, c.slate), Style::Stripes, N},
        {48, fam(black, white, black, black, white, black), fam(white, black, white, white, black, white), Style::Stripes, Style::Stripes},
        {50, fam(white, c.navyBlue, c.navyBlue, white, c.navyBlue, white), fam(c.navyBlue, white, c.navyBlue, c.navyBlue), N, Style::Hoops},
        {51, fam(yellow, green, green, yellow, green, yellow), fam(green, yellow, green, green, yellow, green), Style::Block, N},
        {52, fam(c.darkRed, white, white, c.darkRed), fam(c.darkBlue, white, c.darkBlue, c.darkBlue, white, c.darkBlue), Style::Sleeves, Style::Sleeves},
        {53, fam(c.skyBlue, white, white, c.skyBlue, c.navyBlue, white), fam(c.navyBlue, c.skyBlue, c.navyBlue, c.navyBlue, white, c.navyBlue), Style::Block, Style::Block},
        {814, fam(red, black, black, red, white, black), fam(white, red, white, white, red, white), Style::Stripes, N},
        {815, fam(c.royalBlue, c.amber, c.royalBlue, c.royalBlue, c.amber, c.royalBlue), fam(c.amber, c.royalBlue, c.amber, c.amber), N, Style::Block},
        {816, fam(c.darkGreen, c.gold, white, c.darkGreen), fam(white, c.darkGreen, white, c.darkGreen, c.darkGreen, white), Style::Block, N},
        {817, fam(c.purple, c.gold, c.purple, c.purple, c.gold, c.purple), fam(c.gold, c.purple, c.gold, c.gold, c.purple, c.gold), Style::Sleeves, Style::Hoops},
        {818, fam(c.maroon, white, c.maroon, white, white, c.maroon), fam(white, c.maroon, c.maroon, white), N, N},
        {819, fam(c.turquoise, c.navyBlue, c.navyBlue, c.turquoise, c.navyBlue, c.turquoise), fam(c.navyBlue, c.turquoise, c.navyBlue, c.navyBlue, c.turquoise, c.navyBlue), Style::Stripes, Style::Stripes},
        {820, fam(c.tangerine, c.navyBlue, c.navyBlue, c.tangerine), fam(c.navyBlue, c.tangerine, c.navyBlue, c.navyBlue, c.tangerine, c.navyBlue), Style::Block, Style::Block},
        {821, fam(grey, red, grey, grey, red, black), fam(red, grey, red, red), N, Style::Sleeves},
        {822, fam(c.claret, white, white, c.claret, white, c.claret), fam(white, c.claret, white, white, c.claret, white), Style::Block, N},
        {823, fam(c.olive, black, black, c.olive), fam(black, c.olive, black, black, c.olive, black), Style::Stripes, Style::Hoops},
        {824, fam(c.coral, c.slate, c.slate, c.coral, white, c.slate), fam(c.slate, c.coral, c.slate, c.slate), N, N},
        {825, fam(blue, yellow, blue, blue, yellow, blue), fam(yellow, blue, yellow, yellow, blue, yellow), Style::Sleeves, Style::Block},
        // Only the away name and number outlines.
        {826, fam(N, N, N, N), fam(N, N, N, N), N, N},
    };
    // This relies on club 826 being the final row. A row added below it would receive the two
    // white outlines in its place, so new clubs belong above it. The reference is also good only
    // while the vector does not grow.
    ClubKitOverride& last = rows.back();
    // Slots 7 and 9 are the outlines of the name and the number. fam cannot set them alone, since
    // it gives one outline to the trims and all three texts, so they are written after the row is
    // built.
    last.away[7] = white;
    last.away[9] = white;
    return rows;
}

}  // namespace

const ClubKitOverrides::Palette& ClubKitOverrides::palette() {
    // A local static is set up once, on the first call, even when several threads arrive together.
    // Callers can keep the reference, as the object lives until the program ends.
    static const Palette colours = [] {
        // The texts carry no leading hash and hold two digits each for red, green and blue: 172F53
        // is 23, 47 and 83 out of 255. A colour added to Palette needs its own line in this block
        // too, or it keeps the value a new Color starts with.
        auto hex = [](const char* text) { return MatchdayColours::HexToColour(text); };
        Palette p;
        p.navyBlue = hex("172F53");
        p.brightGreen = hex("8FF41F");
        p.darkGreen = hex("25514E");
        p.darkBlue = hex("001E50");
        p.gold = hex("E3BF94");
        p.darkRed = hex("6F1425");
        p.purple = hex("3C0D5E");
        p.maroon = hex("840427");
        p.turquoise = hex("1DC1DD");
        p.skyBlue = hex("6CABDD");
        p.claret = hex("7A263A");
        p.amber = hex("FDB913");
        p.tangerine = hex("F47B20");
        p.royalBlue = hex("034694");
        p.cherry = hex("D71920");
        p.olive = hex("5A6B2F");
        p.slate = hex("4A5560");
        p.coral = hex("F26D5B");
        return p;
    }();
    return colours;
}

const std::vector<ClubKitOverride>& ClubKitOverrides::All() {
    // Built on first use and never changed afterwards, which is what keeps the row pointers
    // returned by Find valid.
    static const std::vector<ClubKitOverride> rows = makeRows();
    return rows;
}

const ClubKitOverride* ClubKitOverrides::Find(std::int16_t clubID) {
    const std::vector<ClubKitOverride>& rows = All();
    // A linear search from the top; the rows need no particular order for it.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ClubKitOverride& r) { return r.clubID == clubID; });
    // The pointer leads into the static table, so the caller must not delete it. Null means an
    // unlisted club, whereas a listed club can still have empty slots, so callers have to test
    // both the row and the slot.
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace ME
