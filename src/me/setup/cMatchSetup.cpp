/*
 * Fills the match set-up record with its fixed figures: the nested records set their own pitch,
 * kick and timing values, and the main constructor then adds the corner templates and the
 * defending places. A small helper turns an ordered list of position rows into numbered corner
 * players, so row order alone decides which player gets which places. Rows that recur between
 * templates are held in local vectors and copied into each.
 */
#include "me/setup/cMatchSetup.h"

namespace ME {

cMatchSetup::cDimensions::cDimensions()
    : pitchmin(90.0f, 41.7f),
      pitchmax(120.0f, 90.0f),
      penaltyarea(16.5f, 40.3f),
      goalarea(5.5f, 18.3f),
      penaltyspot(11.0f),
      goal(makeRef<v3d>(2.0f, 7.32f, 2.44f)),
      post(0.05f),
      centreCircle(9.15f),
      wall(9.15f),
      cornerwall(9.15f),
      penwall(9.15f),
      cornerarc(0.915f),
      tunnel(makeRef<v3d>(0.0f, -50.3f, 0.0f)) {}

cMatchSetup::cKick::cKick()
    : touch(0.0f, 5.0f),
      roll(5.0f, 12.0f),
      place(15.0f, 22.0f),
      pass(20.0f, 33.0f),
      shortPass(15.0f, 25.0f),
      fastPass(25.0f, 36.0f),
      strike(25.0f, 36.0f),
      drive(25.0f, 36.0f),
      head(9.0f, 17.0f),
      maxCurl(0.08726647f) {}

// With a base and a random share on top, a goal kick return takes 7 to 12 seconds and a throw-in 3
// to 8, while a corner takes a flat 3 because its second figure is 0.
cMatchSetup::cTimings::cTimings()
    : goalKickReturn{7.0f, 5.0f},
      cornerReturn{3.0f, 0.0f},
      throwInReturn{3.0f, 5.0f},
      replayMaxTime(6.0f),
      subStoppageTime(40.0f),
      goalStoppageTime(30.0f),
      redCardStoppageTime(30.0f) {}

namespace {
using Pos = cMatchSetup::cCornerPos;
using Player = cMatchSetup::cCornerPlayer;

// Entries for team positions 2 to 11 of one corner template, each with its
// three positions by corner detail type.
std::vector<Player> cornerPlayers(const std::vector<std::vector<Pos>>& byTeamPos) {
    std::vector<Player> players;
    players.reserve(byTeamPos.size());
    int teamPos = 2;
    // The number rises after each row, so the first row becomes team position 2 and the tenth 11.
    // Inserting or dropping a row renumbers all that follow it.
    for (const auto& pos : byTeamPos) players.emplace_back(teamPos++, pos);
    return players;
}
}  // namespace

cMatchSetup::cMatchSetup() {
    // The three attacking templates share most entries.
    const std::vector<Pos> p4{{4, 5, 1, 1}, {-1, -2, 1, -1}, {1, 1, 2, -1}};
    const std::vector<Pos> p9{{-7, 1, 1, -1}, {0, 2, 1, -1}, {-6, 8, 1, -1}};
    const std::vector<Pos> p10{{8, -2, 2, 3}, {5, 2, 2, 3}, {2, 4, 2, 3}};
    // Used by the first and third templates; the second has its own row for position 8, ending in
    // y -6 instead of -1.
    const std::vector<Pos> p8a{{10, -8, 1, -1}, {10, -4, 1, -1}, {10, -1, 1, -1}};

    corners.emplace_back(7, 11, cornerPlayers({
        {{0, 5, 0, 0}, {0, 6, 0, 0}, {0, 5, 0, 0}},
        {{-15, 2, 0, 1}, {-10, 1, 0, 1}, {-10, 2, 0, 1}},
        p4,
        {{0, 5, 0, 2}, {0, 6, 0, 2}, {0, 5, 0, 2}},
        {{0, -5, 1, -1}, {0, -6, 1, -1}, {0, -5, 1, -1}},
        {{0, -8, 1, -1}, {0, -4, 1, -1}, {0, -3, 1, -1}},
        p8a,
        p9,
        p10,
        {{-10, -4, 1, -1}, {-10, -4, 1, -1}, {-8, 3, 1, 3}},
    }));
    corners.emplace_back(7, 11, cornerPlayers({
        {{0, 5, 0, 0}, {0, 7, 0, 0}, {0, 5, 0, 0}},
        {{-15, 2, 0, 1}, {-10, 1, 0, 1}, {-11, 0, 0, 1}},
        p4,
        {{0, 5, 0, 2}, {0, 7, 0, 2}, {0, 5, 0, 2}},
        {{0, -5, 1, -1}, {1, -6, 1, -1}, {0, -5, 1, -1}},
        {{0, -8, 1, -1}, {0, -4, 1, -1}, {0, -4, 1, -1}},
        {{10, -8, 1, -1}, {10, -4, 1, -1}, {10, -6, 1, -1}},
        p9,
        p10,
        {{-10, -5, 1, -1}, {-10, -4, 1, -1}, {-8, 3, 1, 3}},
    }));
    // Here position 6 takes the places that 10 has in the other two templates, 7 takes those of 11
    // in the second, and 11 those of 7 in the first.
    corners.emplace_back(7, 11, cornerPlayers({
        {{0, 5, 0, 0}, {0, 6, 0, 0}, {0, 5, 0, 0}},
        {{-15, 2, 0, 1}, {-10, 3, 0, 1}, {-10, 1, 0, 1}},
        p4,
        {{0, 5, 0, 2}, {0, 6, 0, 2}, {0, 5, 0, 2}},
        {{8, -2, 2, 3}, {5, 2, 2, 3}, {2, 4, 2, 3}},
        {{-10, -5, 1, -1}, {-10, -4, 1, -1}, {-8, 3, 1, 3}},
        p8a,
        p9,
        {{0, -5, 1, -1}, {0, -7, 1, -1}, {0, -5, 1, -1}},
        {{0, -8, 1, -1}, {0, -4, 1, -1}, {0, -3, 1, -1}},
    }));

    const Pos defence[] = {{0.5f, 0.25f, 2, 3}, {2, 3, 1, 3},  {0.5f, 0.25f, 3, 3}, {-5, 1, 1, 3},
                           {-5, 1, 1, 1},       {-5, 1, 1, 1}, {0, 5, 1, 3},        {1, 4, 1, 3},
                           {2, 5, 1, 3},        {0, 6, 1, 3},  {-2, 3, 0, 0}};
    // The defending places do not vary by corner detail type, so each is stored three times to
    // keep the same indexing as the attacking rows.
    for (const Pos& p : defence) cornerDefencePos.push_back({p, p, p});
}

}  // namespace ME
