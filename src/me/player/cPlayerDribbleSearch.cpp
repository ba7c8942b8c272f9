// The dribble search. Each intent has its own fan of directions around the
// forward one (itself turned a little at random, more for a poor or tired
// dribbler); in each direction the ball is knocked a short, an average and
// a long way, and every opponent within 13 m says how much room he would
// leave there when the ball arrives. A direction scores by its best touch,
// how near it points to the intent's objective and, close to a touchline,
// how far it keeps the ball from it. The best direction wins, an equal one
// by a coin toss.
//
// Draws, in order: two for the forward direction's turn, two for the turn of
// the way to goal, then one per tie met in the choice.
//
// The fallback dribble of selection asks a simpler question: which way the
// opponents ahead leave open, turning away from where most of them stand
// (at most one draw, near a touchline).
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/team/cTeam.h"

#include "me/player/cOpponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using Dir = eDribbleDirections;

constexpr float kPi = 3.1415927f;
constexpr float kSearchRadius = 13.0f;
// Deeper than this in his own half the search gives up at once.
constexpr float kDeepInOwnHalf = -35.5f;
// Beyond this the objective is the centre of the attacked goal.
constexpr float kFinalThird = 17.333332f;
constexpr float kTouchlineZone = 29.0f;
constexpr float kStartScore = 100.0f;
// Stays as it is when no opponent is near. All three ADVANCE touches then start at 13, the longer
// ones are raised to 15.6 and 18.2, and the far one wins.
constexpr float kDefaultTouchScore = 13.0f;
// The fallback search: where it heads for goal, where it never turns, how
// far it looks and where a touchline is near.
constexpr float kFallbackToGoal = 21.666666f;
constexpr float kFallbackDeep = -13.0f;
constexpr float kFallbackRadius = 10.0f;
constexpr float kFallbackTouchline = 29.25f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Touch lengths (close, average, far), and those of a first touch.
struct TouchLengths {
    std::array<float, 3> normal;
    std::array<float, 3> first;
};

// The second set replaces only the reported length when he was not the previous player on the
// ball; the landing point is judged with the first set.
TouchLengths touchLengths(DribbleIntent intent) {
    switch (intent) {
    case DribbleIntent::ADVANCE: return {{2.0f, 3.5f, 5.0f}, {4.0f, 6.0f, 8.0f}};
    case DribbleIntent::SLOW:
    case DribbleIntent::HOLD: return {{1.0f, 1.5f, 2.0f}, {1.5f, 2.0f, 2.5f}};
    case DribbleIntent::BYLINE: return {{2.0f, 3.5f, 5.0f}, {4.0f, 5.0f, 7.0f}};
    case DribbleIntent::WIDE:
    case DribbleIntent::INSIDE:
    case DribbleIntent::CUT_INSIDE: return {{1.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 4.0f}};
    case DribbleIntent::KNOCK_AND_RUN: return {{3.5f, 5.5f, 7.0f}, {5.0f, 6.5f, 8.0f}};
    case DribbleIntent::AROUND_KEEPER: return {{2.0f, 3.0f, 4.0f}, {4.0f, 5.0f, 6.0f}};
    case DribbleIntent::TAKE_ON: return {{1.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 4.0f}};
    }
    return {{1.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 4.0f}};
}

// The stored directions an intent tries, in order; FORWARD is the forward
// direction itself.
std::vector<Dir> fanOf(DribbleIntent intent, float y) {
    // y is in the attacking frame, where left is the minus side; at exactly 0 both WIDE and INSIDE
    // go right. The order matters, since obstacles refer to options by index and ties are settled
    // in this order. FindBestDribble picks from at least one option, so a new intent needs its own
    // fan here.
    switch (intent) {
    case DribbleIntent::ADVANCE:
    case DribbleIntent::SLOW:
    case DribbleIntent::KNOCK_AND_RUN:
    case DribbleIntent::TAKE_ON:
        return {Dir::FORWARD_STEEP_LEFT, Dir::FORWARD_SHALLOW_LEFT, Dir::FORWARD, Dir::FORWARD_SHALLOW_RIGHT,
                Dir::FORWARD_STEEP_RIGHT, Dir::TO_GOAL};
    case DribbleIntent::HOLD:
        return {Dir::FORWARD_STEEP_RIGHT, Dir::RIGHT, Dir::BACKWARD_RIGHT, Dir::BACKWARDS, Dir::BACKWARD_LEFT,
                Dir::LEFT, Dir::FORWARD_STEEP_LEFT};
    case DribbleIntent::BYLINE:
        return {Dir::FORWARD_STEEP_LEFT, Dir::FORWARD_SHALLOW_LEFT, Dir::FORWARD, Dir::FORWARD_SHALLOW_RIGHT,
                Dir::FORWARD_STEEP_RIGHT};
    case DribbleIntent::WIDE:
        if (y < 0.0f) return {Dir::FORWARD_SHALLOW_LEFT, Dir::FORWARD_STEEP_LEFT, Dir::LEFT, Dir::BACKWARD_LEFT};
        return {Dir::FORWARD_SHALLOW_RIGHT, Dir::FORWARD_STEEP_RIGHT, Dir::RIGHT, Dir::BACKWARD_RIGHT};
    case DribbleIntent::INSIDE:
    case DribbleIntent::CUT_INSIDE:
        if (y > 0.0f)
            return {Dir::FORWARD_SHALLOW_LEFT, Dir::FORWARD_STEEP_LEFT, Dir::LEFT, Dir::BACKWARD_LEFT, Dir::TO_GOAL};
        return {Dir::FORWARD_SHALLOW_RIGHT, Dir::FORWARD_STEEP_RIGHT, Dir::RIGHT, Dir::BACKWARD_RIGHT, Dir::TO_GOAL};
    case DribbleIntent::AROUND_KEEPER:
        return {Dir::LEFT, Dir::FORWARD_STEEP_LEFT, Dir::FORWARD_SHALLOW_LEFT, Dir::FORWARD_SHALLOW_RIGHT,
                Dir::FORWARD_STEEP_RIGHT, Dir::RIGHT};
    }
    return {};
}

Ref<v3d> unitTowards(v3d* from, v3d* to) { return v3d::normalize(v3d::sub(to, from, true), false); }

// Players of the side who are sliding, falling or hurt, whom a dribbler need not fear.
std::vector<int> downedOpponents(cTeam& opponents) {
    std::vector<int> ignore;
    for (int num : opponents.getIndependent(false)) {
        cPlayer* q = opponents.players.get(num);
        if (!q) continue;
        // The state is asked for at 0, not at the caller's interval, although the searches take
        // positions at that interval.
        const indyTypes kind = q->getIndyType(0.0f);
        if (kind == indyTypes::SLIDING || kind == indyTypes::FALLING || kind == indyTypes::INJURED)
            ignore.push_back(num);
    }
    return ignore;
}

}  // namespace

// Works in the attacking frame, with the attacked goal at x = 52, and turns only the final
// direction back to pitch coordinates. It also overwrites the player's stored dribbleDirections.
// The score argument is a base of 0 or 1; the quality of the chosen direction and touch is in the
// returned object.
Ref<DribbleDirection> cPlayer::FindBestDribble(float& score, eDribbleIntent intent, float interval) {
    if (!match || !match->soccerEngine || !team || !team->OtherTeam() || !attributes)
        throw std::logic_error("cPlayer::FindBestDribble: the player belongs to no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;
    cTeam& opponents = *team->OtherTeam();
    const int dir = team->goalDirection;

    Ref<DribbleDirection> dd = makeRef<DribbleDirection>(this);
    Ref<v3d> here = getPosition(interval);
    Ref<v3d> pp = v3d::pitchPos(dir, here, true);
    dd->position = here;

    // The directions, forward turned a little.
    Ref<v3d> o = v3d::rotateXY(makeRef<v3d>(1.0f, 0.0f, 0.0f), DribbleDirectionVariation(), false);
    // Each stored direction is a new vector turned from o, so all of them share the same random
    // error and o stays intact for FORWARD. TO_GOAL is written after the loop with an error of its
    // own.
    for (std::size_t i = 0; i < kDribbleDirectionTurns.size(); ++i)
        dribbleDirections[i] = v3d::rotateXY(o, kDribbleDirectionTurns[i], true);
    Ref<v3d> goal = makeRef<v3d>(52.0f, 0.0f, 0.0f);
    dribbleDirections[static_cast<std::size_t>(Dir::TO_GOAL)] =
        v3d::rotateXY(unitTowards(pp, goal), DribbleDirectionVariation(), false);

    // Comes after both random turns, so four draws are used up even when the search gives up.
    if (pp->vx < kDeepInOwnHalf) {
        score = 0.0f;
        dd->direction = v3d::pitchPos(dir, o, true);
        dd->distance = 0.0f;
        return dd;
    }

    const std::vector<int> ignore = downedOpponents(opponents);
    const std::vector<int> nums = opponents.getPlayersInCircle(here, kSearchRadius, &ignore, interval);
    score = 1.0f;

    std::vector<Ref<DribbleDirectionOption>> options;
    for (Dir id : fanOf(intent, pp->vy)) {
        if (id == Dir::FORWARD) options.push_back(makeRef<DribbleDirectionOption>(Dir::FORWARD, o));
        else AddDirectionOption(options, dribbleDirections, id);
    }

    // What the dribble is for.
    Ref<v3d> objective = makeRef<v3d>(1.0f, 0.0f, 0.0f);
    // BYLINE keeps aiming straight up the pitch even in the final third, where the other intents
    // look at the goal.
    if (intent != DribbleIntent::BYLINE && pp->vx > kFinalThird) objective = unitTowards(pp, goal);
    const float side = pp->vy > 0.0f ? 1.0f : -1.0f;
    // Turns the objective in place by 45 degrees, towards the nearer touchline for WIDE and away
    // from it for INSIDE. CUT_INSIDE is not turned and keeps the objective set above.
    if (intent == DribbleIntent::WIDE) v3d::rotateXY(objective, side * kPi / 4.0f, false);
    else if (intent == DribbleIntent::INSIDE) v3d::rotateXY(objective, -side * kPi / 4.0f, false);

    Ref<DribblerInfo> info = makeRef<DribblerInfo>(this, intent, dir, interval);
    for (int num : nums) {
        cPlayer* opp = opponents.players.get(num);
        if (!opp) continue;
        // Each obstacle is told how many options there are, so the option list has to be complete
        // before this loop.
        Ref<DribbleObstacle> obstacle = makeRef<DribbleObstacle>(opp, static_cast<int>(options.size()));
        obstacle->CompareWithDribbler(info, dir, interval);
        obstacle->CompareWithObjective(objective, interval);
        obstacle->CalculateDistanceScore(1.0f, kSearchRadius);
        dd->obstacles.push_back(obstacle);
    }

    const float H = pp->vx > kFinalThird ? 0.4f : 0.2f;
    const TouchLengths lengths = touchLengths(intent);
    const bool firstTouch = playerNum != m.prevPlayerOnBall;
    const bool shortTouchesOnly = intent == DribbleIntent::SLOW || intent == DribbleIntent::HOLD;

    for (std::size_t i = 0; i < options.size(); ++i) {
        DribbleDirectionOption& opt = *options[i];
        opt.score = kStartScore;
        opt.distance = 1.0f;
        std::array<Ref<DribbleKickOption>, 3> touch{
            makeRef<DribbleKickOption>(kDefaultTouchScore, &opt, DribbleKickDistance::CLOSE),
            makeRef<DribbleKickOption>(kDefaultTouchScore, &opt, DribbleKickDistance::AVERAGE),
            makeRef<DribbleKickOption>(kDefaultTouchScore, &opt, DribbleKickDistance::FAR)};
        for (std::size_t k = 0; k < 3; ++k) {
            touch[k]->distance = lengths.normal[k];
            // Landing points are in the attacking frame, like pp and the option directions.
            touch[k]->destination = v3d::add(pp, v3d::scale(opt.direction, lengths.normal[k], true), true);
            // A first touch runs on further; where it lands stays the same.
            if (firstTouch) touch[k]->distance = lengths.first[k];
        }
        DribbleKickOption* close = touch[0];
        DribbleKickOption* average = touch[1];
        DribbleKickOption* far = touch[2];
        // The shorter touches handed to the risk check, nearest first: the average touch is given
        // only the close one, the far touch both. Each has therefore been worked out for this
        // obstacle before a longer one refers to it.
        const std::array<DribbleKickOption*, 2> shorter{close, average};
        const int index = static_cast<int>(i);
        for (const Ref<DribbleObstacle>& obstacle : dd->obstacles) {
            obstacle->CompareAngleToOption(opt);
            obstacle->CalculateKickResult(*close, index);
            close->AssessKickRisk(0, {});
            obstacle->CalculateKickResult(*average, index);
            average->AssessKickRisk(1, std::span<DribbleKickOption* const>(shorter.data(), 1));
            if (!shortTouchesOnly) {
                obstacle->CalculateKickResult(*far, index);
                far->AssessKickRisk(2, shorter);
            } else {
                far->score = 0.0f;
            }
        }

        // Towards the objective.
        const float objectiveScore = 1.0f - clamp01(v3d::angleTo(objective, opt.direction) / (kPi / 2.0f));
        opt.objectiveScore = objectiveScore;
        opt.objectiveWeight = H;
        // With H at 0.4 a direction 45 degrees off the objective keeps 0.8 of its score, and one
        // at 90 degrees or more keeps 0.6. A direction off the objective is thus marked down but
        // stays in the running.
        opt.score *= (1.0f - H) + H * objectiveScore;
        // Away from a near touchline.
        if (std::fabs(pp->vy) > kTouchlineZone) {
            // The influence of the touchline grows from 0 at 29 m to 0.3 at 39 m from the centre
            // line. At 34 m it is 0.15, and a straight forward direction has an hs of about 0.26;
            // one metre of movement inwards lifts that to about 0.31.
            const float k = 0.3f * clamp01((std::fabs(pp->vy) - kTouchlineZone) / 10.0f);
            const float y = pp->vy + opt.direction->vy;
            const float hs = 1.0f - clamp01((std::fabs(y) - 19.5f) / 19.5f);
            opt.horizontalScore = hs;
            opt.horizontalWeight = k;
            opt.score *= ApplyWeight(k, hs);
        }
        // Roomy longer touches are worth more, tight ones less.
        if (average->score < 4.0f) average->score *= 0.8f;
        else if (average->score > 7.0f) average->score *= 1.2f;
        // The stretch must come before the best touch is chosen. Three touches at 8 become 8, 9.6
        // and 11.2, so the far one wins; three at 3 become 3, 2.4 and 2.1, so the close one does.
        if (far->score < 4.0f) far->score *= 0.7f;
        else if (far->score > 7.0f) far->score *= 1.4f;

        Ref<DribbleKickOption> best = CalculateBestKickOption(close, average, far);
        opt.bestKickOption = best;
        opt.kickOptions = {touch[0], touch[1], touch[2]};
        // Only 0.65 of the touch length is passed on: a far ADVANCE touch of 5 gives 3.25, and a
        // first touch of 8 gives 5.2.
        opt.distance = 1.0f * best->distance * 0.65f;
        // The best touch over all directions has to be known before the next loop, which is why
        // that is a separate pass. A direction whose best touch is half as good as this one keeps
        // 0.75 of its score.
        if (!dd->bestKickOption || best->score > dd->bestKickOption->score) dd->bestKickOption = best;
    }

    // Each direction measured against the best touch found anywhere.
    for (const Ref<DribbleDirectionOption>& opt : options)
        opt->score *= (opt->bestKickOption->score / dd->bestKickOption->score) * 0.5f + 0.5f;

    std::size_t chosen = 0;
    for (std::size_t i = 1; i < options.size(); ++i) {
        if (options[i]->score > options[chosen]->score) {
            chosen = i;
        } else if (options[i]->score == options[chosen]->score) {
            // Drawn only on an exact tie with the current leader. With three equal directions the
            // last is taken half the time and the other two a quarter each.
            const float r = rand.Float();
            if (r <= 0.5f) chosen = i;
        }
    }
    DribbleDirectionOption& pick = *options[chosen];
    pick.chosen = true;

    // The smallest angle difference of any obstacle to the objective; with no obstacle it stays 1,
    // a fully clear way. getDribbleScore turns it into the through-on-goal bonus and the weight of
    // the chain.
    float clarity = 1.0f;
    for (const Ref<DribbleObstacle>& obstacle : dd->obstacles) clarity = std::min(clarity, obstacle->objectiveAngleDifference);
    dd->objectiveClarity = clarity;

    // When this is false, getDribbleScore drops its own result and uses a score of 1.
    dd->valid = pick.bestKickOption->score > 0.1f;
    dd->direction = v3d::pitchPos(dir, pick.direction, true);
    dd->distance = pick.distance;
    dd->score = pick.score;
    dd->kickScore = pick.bestKickOption->score;
    dd->selectedOption = static_cast<std::int32_t>(chosen);
    dd->options = options;
    for (const Ref<DribbleDirectionOption>& opt : dd->options) opt->parent = dd;
    return dd;
}

float cPlayer::DribbleDirectionVariation() {
    if (!match || !match->soccerEngine || !attributes)
        throw std::logic_error("cPlayer::DribbleDirectionVariation: the player belongs to no initialised match");
    cRand& rand = *match->soccerEngine->rand;
    // The first draw picks the side, the second how much of the largest angle is used. A player
    // with dribbling and freshness both at 1 still strays by up to the base angle. Both draws are
    // made on every call, which keeps the random sequence steady.
    const float r1 = rand.Float();
    const float sign = r1 < 0.5f ? 1.0f : -1.0f;
    const float degrees = DRIBBLE_DIRECTION_BASE + DRIBBLE_DIRECTION_SKILL_VARIATION * (1.0f - attributes->dribbling.value) +
                          DRIBBLE_DIRECTION_FITNESS_VARIATION * (1.0f - freshness);
    const float r2 = rand.Float();
    return sign * degrees * (kPi / 180.0f) * r2;
}

void cPlayer::AddDirectionOption(std::vector<Ref<DribbleDirectionOption>>& options,
                                 const std::array<Ref<v3d>, 10>& directions, eDribbleDirections id) {
    const int index = static_cast<int>(id);
    // The id serves directly as the array index. The directions must have been refreshed for the
    // present position first, as FindBestDribble does before it builds its options.
    if (index < 0 || index >= static_cast<int>(directions.size()))
        throw std::out_of_range("cPlayer::AddDirectionOption: no stored direction for that id");
    options.push_back(makeRef<DribbleDirectionOption>(id, directions[static_cast<std::size_t>(index)]));
}

float cPlayer::ApplyWeight(float weightInfluence, float factor) { return cGameutil::ApplyWeight(weightInfluence, factor); }

float cPlayer::CalculateDistanceScore(float dist, float close, float far) {
    // Linear from 0 at close to 1 at far: with limits 1 and 13 a distance of 7 gives 0.5. The two
    // limits must differ.
    return clamp01((dist - close) / (far - close));
}

Ref<DribbleKickOption> cPlayer::CalculateBestKickOption(DribbleKickOption* close, DribbleKickOption* average,
                                                        DribbleKickOption* far) {
    if (!close || !average || !far) throw std::invalid_argument("cPlayer::CalculateBestKickOption: three touches needed");
    // Every tie goes to the longer touch: close level with average gives average, and average or
    // close level with far gives far.
    if (close->score > average->score && close->score > far->score) return Ref<DribbleKickOption>(close);
    if (average->score >= close->score && average->score > far->score) return Ref<DribbleKickOption>(average);
    return Ref<DribbleKickOption>(far);
}

// ---- the fallback direction -----------------------------------------------------------

Ref<v3d> cPlayer::findBestDribble(float& score, bool /*creativity*/, float interval) {
    if (!match || !match->soccerEngine || !team || !team->OtherTeam())
        throw std::logic_error("cPlayer::findBestDribble: the player belongs to no initialised match");
    cRand& rand = *match->soccerEngine->rand;
    cTeam& opponents = *team->OtherTeam();
    const int dir = team->goalDirection;
    // Here the score is the number of opponents ahead, so a higher one means a more crowded way.
    // The early exit deep in his own half leaves it at 0.
    score = 0.0f;

    Ref<v3d> here = getPosition(interval);
    Ref<v3d> pp = v3d::pitchPos(dir, here, true);
    Ref<v3d> D = makeRef<v3d>(1.0f, 0.0f, 0.0f);
    if (pp->vx > kFallbackToGoal) D = unitTowards(pp, makeRef<v3d>(52.0f, 0.0f, 0.0f));
    // Makes a turned copy and leaves D as it was. A positive angle turns towards the plus side.
    auto turned = [&](float a) { return v3d::rotateXY(D, a, true); };
    auto answer = [&](v3d* chosen) { return v3d::pitchPos(dir, chosen, true); };
    if (pp->vx < kFallbackDeep) return answer(D);

    const std::vector<int> ignore = downedOpponents(opponents);
    const std::vector<int> nums = opponents.getPlayersInCircle(here, kFallbackRadius, &ignore, interval);
    float sum = 0.0f;
    int ahead = 0;
    int close = 0;
    float cNeg = -1000.0f;
    float cPos = 1000.0f;
    float front = 1000.0f;
    for (int num : nums) {
        cPlayer* opp = opponents.players.get(num);
        if (!opp) continue;
        Ref<v3d> q = v3d::pitchPos(dir, opp->getPosition(interval), false);
        const float dx = q->vx - pp->vx;
        const float dy = q->vy - pp->vy;
        if (dx > 0.0f) {
            sum += dy;
            ++ahead;
            // These keep the nearest opponent ahead on either side. One directly in front (dy = 0)
            // counts for both and so closes the lane.
            if (dy <= 0.0f) cNeg = std::max(cNeg, dy);
            if (dy >= 0.0f) cPos = std::min(cPos, dy);
            if (dx < 4.0f) ++close;
        }
        // Opponents exactly level are included here although they do not count as ahead, so a man
        // alongside also narrows the lane asked for below.
        if (dx >= 0.0f) front = std::min(front, dx);
    }
    score = static_cast<float>(ahead);
    if (ahead == 0) return answer(D);

    const float avg = sum / static_cast<float>(ahead);
    const float lane = front <= 1.0f ? 0.5f : 2.0f;
    // Opponents 3 m to one side and 2.5 m to the other leave a 2 m lane open. A side with nobody
    // on it keeps its start value of 1000 and counts as clear.
    const bool open = cNeg < -lane && cPos > lane;
    const bool leftFooted = preferredFoot == Foot::LEFT;
    // Quarter and sixth are parts of a full turn: 90 and 60 degrees.
    const float quarter = kPi / 2.0f;
    const float sixth = kPi / 3.0f;

    if (std::fabs(pp->vy) > kFallbackTouchline) {
        if (open) return answer(D);
        if (avg > -0.25f && avg < 0.25f) return answer(turned(leftFooted ? quarter : -quarter));
        // He is at the plus touchline and the opponents stand on the infield side: 40 percent turn
        // infield, 40 percent straight back and 20 percent towards the line. The next block
        // mirrors this for the other touchline.
        if (avg < 0.0f && pp->vy > kFallbackTouchline) {
            const float t = rand.Float();
            if (t < 0.4f) return answer(turned(-quarter));
            if (t < 0.8f) return answer(turned(kPi));
            return answer(turned(quarter));
        }
        if (avg > 0.0f && pp->vy < -kFallbackTouchline) {
            const float t = rand.Float();
            if (t < 0.4f) return answer(turned(quarter));
            if (t < 0.8f) return answer(turned(kPi));
            return answer(turned(-quarter));
        }
        // What is left are opponents who stand mainly on the side of the near touchline, so he
        // keeps to his forward direction.
        return answer(D);
    }
    if (open) return answer(D);
    if (avg > -0.5f && avg < 0.5f) return answer(turned(leftFooted ? quarter : -quarter));
    // Turns away from the mean position of the opponents: 60 degrees if none ahead is closer than
    // 4 m, otherwise 90. A mean of -3 with nobody close gives 60 degrees towards the plus side.
    if (avg <= -0.5f) return answer(turned(close == 0 ? sixth : quarter));
    return answer(turned(close == 0 ? -sixth : -quarter));
}

Ref<v3d> cPlayer::findBestDribbleOld(float& score, bool creativity, float interval) {
    if (!match || !team || !team->OtherTeam())
        throw std::logic_error("cPlayer::findBestDribbleOld: the player belongs to no initialised match");
    cTeam& opponents = *team->OtherTeam();
    const int dir = team->goalDirection;
    Ref<v3d> here = getPosition(interval);
    Ref<v3d> pp = v3d::pitchPos(dir, here, true);
    // A creative search looks 20 m around; otherwise the radius comes from a table by the distance
    // left to the attacked goal line. Unlike the other two searches this one leaves nobody out of
    // the circle and draws no random number.
    const float radius = creativity ? 20.0f : cGameutil::scoreFromArray(52.0f - pp->vx, dribbleOpponentDist);

    // The opponents ahead within the radius, by their angle off the forward direction.
    std::vector<cOpponent> ahead;
    for (int num : opponents.getPlayersInCircle(here, radius, nullptr, interval)) {
        cPlayer* opp = opponents.players.get(num);
        if (!opp) continue;
        Ref<v3d> q = v3d::pitchPos(dir, opp->getPosition(interval), false);
        const float dx = q->vx - pp->vx;
        // Keeping only opponents in front holds every angle strictly between -90 and 90 degrees,
        // the range the gap search starts and ends with.
        if (dx <= 0.0f) continue;
        ahead.emplace_back(q, std::atan2(q->vy - pp->vy, dx), num);
    }
    std::stable_sort(ahead.begin(), ahead.end(), cOpponent::byAngle);

    // The widest gap between them, the half turns to either side included.
    float lo = -kPi / 2.0f;
    float bestGap = -1.0f;
    float bestMid = 0.0f;
    // Runs one step past the last opponent to include the gap up to 90 degrees. Opponents at -30
    // and 45 degrees leave gaps of 60, 75 and 45, so he heads for 7.5 degrees. With nobody ahead
    // the gap is the whole half circle and the direction straight forward.
    for (std::size_t i = 0; i <= ahead.size(); ++i) {
        const float hi = i < ahead.size() ? ahead[i].angle : kPi / 2.0f;
        if (hi - lo > bestGap) {
            bestGap = hi - lo;
            bestMid = (lo + hi) / 2.0f;
        }
        lo = hi;
    }
    // The share of the half circle that is open, 75 / 180 or about 0.42 in that case. A higher
    // score here means more room, the reverse of the count that findBestDribble gives.
    score = bestGap / kPi;
    return v3d::pitchPos(dir, v3d::rotateXY(makeRef<v3d>(1.0f, 0.0f, 0.0f), bestMid, false), true);
}

}  // namespace ME
