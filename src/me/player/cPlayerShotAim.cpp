// What kind of shot a player strikes, where in the goal he aims it, how
// hard, and at what angle it leaves his foot. The aim is chosen for real
// both while the shot is scored and again when it is struck, so it draws
// from the match generator in a fixed order and number each time:
//   the side (none, one or two draws), the height (none, one draw or one
//   pick of a list), the power (four draws for a kick or volley, one for a
//   header), the distance of a side shot from the centre, the height of
//   the spot within its third of the goal.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

using shotTypes = cSoccerEngine::shotTypes;
using aimHeight = cSoccerEngine::shotAimHeight;
using aimWidth = cSoccerEngine::shotAimWidth;

constexpr float kPi = 3.1415927f;
constexpr float kMaxLongShotAngle = 0.20943952f;  // 12 degrees
constexpr float kCorridorEnd = 52.5f;
constexpr float kPressureRadius = 1.0f;
constexpr float kHeaderSpeedCap = 25.0f;

float ai(const char* key) { return cMatchSetup::aiDefines.at(key); }

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->matchSetup || !p.match->soccerEngine->places)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    if (!p.team || !p.team->OtherTeam()) throw std::logic_error(std::string(who) + ": the player has no sides");
    return *p.match;
}

}  // namespace

cSoccerEngine::shotTypes cPlayer::selectShotType(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::selectShotType");
    const float z = m.ball->getPosition(interval)->vz;
    if (z <= ai("maxHeightKick")) return shotTypes::KICK;
    if (z <= ai("maxHeightVolley")) return shotTypes::VOLLEY;
    if (z <= ai("maxHeightDivingHeader")) return shotTypes::DIVING_HEADER;
    return shotTypes::HEADER;
}

cShotAimRes cPlayer::GetShotAim(int g, v3d* vToGoal, float d, cSoccerEngine::shotTypes shotType, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetShotAim");
    if (!vToGoal) throw std::invalid_argument("cPlayer::GetShotAim: no vector to goal");
    cRand& rand = *m.soccerEngine->rand;
    const cPlaces& places = *m.soccerEngine->places;
    const cMatchSetup& setup = *m.matchSetup;
    const float W = setup.dimensions.goal->vy;
    const float H = setup.dimensions.goal->vz;
    cTeam* opp = team->OtherTeam();

    // The goal attacked, and its posts as the shooter sees them.
    Ref<v3d> B = m.ball->getPosition(interval);
    Ref<v3d> Bv = m.ball->getVelocity(interval);
    const std::size_t idx = static_cast<std::size_t>(std::floor(static_cast<float>(g + 1) * 0.5f));
    v3d* goalC = places.goal[idx];
    v3d* postFront = places.frontPost[idx];
    v3d* postBack = places.backPost[idx];
    v3d* postL = g >= 0 ? postFront : postBack;
    v3d* postR = g >= 0 ? postBack : postFront;

    // The opponents between the ball and the goal line, and those right on the ball.
    Ref<v3d> b = v3d::pitchPos(g, B, true);
    const float yMin = std::min(b->vy, -3.66f);
    const float yMax = std::max(b->vy, 3.66f);
    std::vector<cPlayer*> corridor;
    int close = 0;
    for (const auto& [num, p] : opp->players) {
        Ref<v3d> q = v3d::pitchPos(g, p->getPosition(interval), false);
        if (b->vx < q->vx && q->vx < kCorridorEnd && yMin < q->vy && q->vy < yMax) {
            corridor.push_back(p);
            if (v3d::dist(b, q) < kPressureRadius) ++close;
        }
    }
    cShotAimRes res;
    res.pressure = static_cast<float>(std::min(close / 2, 1));

    const cInterceptors centre = opp->getInterceptors(B, goalC, corridor, 1.0f, interval);
    const cInterceptors left = opp->getInterceptors(B, postL, corridor, 1.0f, interval);
    const cInterceptors right = opp->getInterceptors(B, postR, corridor, 1.0f, interval);
    const aimWidth side = selectShotSide(centre, left, right);

    float aimY = 0.0f;
    aimHeight height = aimHeight::MIDDLE;
    float speed = setup.kick.strike.min;
    if (shotType == shotTypes::KICK || shotType == shotTypes::VOLLEY) {
        if (d < 4.0f) {
            height = aimHeight::LOW;
        } else if (d < 8.0f) {
            height = rand.Float() > 0.5f ? aimHeight::LOW : aimHeight::MIDDLE;
        } else if (d < 20.0f) {
            height = rand.list(std::vector<aimHeight>{aimHeight::LOW, aimHeight::MIDDLE, aimHeight::HIGH});
        } else {
            height = rand.Float() > 0.5f ? aimHeight::LOW : aimHeight::HIGH;
        }
        const float c = rand.bellCurve(4) + 0.5f;
        bool tapIn = false;
        if (std::fabs(vToGoal->vx) <= ai("maxDistTapIn")) {
            // How far the ball is inside the nearer post; negative outside it.
            const bool lowHalf = B->vy < goalC->vy;
            const float inside = lowHalf ? B->vy - postFront->vy : postBack->vy - B->vy;
            if (inside >= 0.0f || std::fabs(inside) < ai("outPostTapIn")) {
                aimY = B->vy;
                if (inside < ai("inPostAimTapIn")) aimY = lowHalf ? postFront->vy + 1.0f : postBack->vy - 1.0f;
                res.shotType = shotTypes::PLACED;
                speed = setup.kick.strike.min + c * (setup.kick.strike.max - setup.kick.strike.min);
                tapIn = true;
            }
        }
        if (!tapIn) {
            const bool placed = d <= ai("maxDistPlaced");
            const cRange& range = placed ? setup.kick.strike : setup.kick.drive;
            res.shotType = placed ? shotTypes::PLACED : shotTypes::DRIVE;
            speed = range.min + c * (range.max - range.min);
        }
    } else if (shotType == shotTypes::HEADER) {
        height = rand.list(std::vector<aimHeight>{aimHeight::LOW, aimHeight::MIDDLE, aimHeight::HIGH});
        const float r = rand.Float();
        speed = setup.kick.head.max - (setup.kick.head.max - setup.kick.head.min) * r;
        // A ball already travelling goalwards keeps some of its pace.
        if (v3d::dot(Bv, vToGoal) > 0.0f) speed = std::min(speed + 0.4f * v3d::length(Bv), kHeaderSpeedCap);
        res.shotType = shotTypes::HEADER;
    } else {
        height = aimHeight::MIDDLE;
        speed = setup.kick.strike.min;
        res.shotType = shotType;
    }

    const float off = cGameutil::limitRange(rand.Float(), 0.0f, 1.0f, 0.5f, 1.5f);
    if (aimY == 0.0f) {
        const float fg = static_cast<float>(g);
        if (side == aimWidth::LEFT) aimY = -fg * (W / 2.0f - off);
        else if (side == aimWidth::RIGHT) aimY = fg * (W / 2.0f - off);
    }

    const float z = (H / 3.0f) * static_cast<float>(static_cast<int>(height)) + rand.minMax(0.0f, H / 3.0f);
    res.aimPos = makeRef<v3d>(goalC->vx, aimY, z);
    res.speed = speed;
    return res;
}

cSoccerEngine::shotAimWidth cPlayer::selectShotSide(const cInterceptors& centre, const cInterceptors& left,
                                                    const cInterceptors& right) {
    if (centre.interceptors.empty()) return aimWidth::MIDDLE;
    const bool leftOpen = left.interceptors.empty();
    const bool rightOpen = right.interceptors.empty();
    if (!match || !match->soccerEngine) throw std::logic_error("cPlayer::selectShotSide: no engine");
    cRand& rand = *match->soccerEngine->rand;
    if (leftOpen && rightOpen) return rand.Float() > 0.5f ? aimWidth::LEFT : aimWidth::RIGHT;
    if (leftOpen) return aimWidth::LEFT;
    if (rightOpen) return aimWidth::RIGHT;
    // Every way is blocked: the least blocked, with a little chance in the comparison.
    const float a = rand.Float();
    const bool pickLeft = left.bestRatio < centre.bestRatio - 0.1f + 0.2f * a;
    const cInterceptors& best = pickLeft ? left : centre;
    const float b2 = rand.Float();
    if (right.bestRatio < best.bestRatio - 0.1f + 0.2f * b2) return aimWidth::RIGHT;
    return pickLeft ? aimWidth::LEFT : aimWidth::MIDDLE;
}

float cPlayer::getShotAngle(float d, v3d* v) {
    if (!v) throw std::invalid_argument("cPlayer::getShotAngle: no shot vector");
    if (d >= 15.0f) {
        const float angle = kPi * (d - 15.0f) / (15.0f * (45.0f - 2.5f * v->vz));
        return std::min(angle, kMaxLongShotAngle);
    }
    const float a = std::atan2(v->vz, std::sqrt(v->vx * v->vx + v->vy * v->vy));
    if (a > 0.55f) return 0.55f;
    if (a <= 0.0f) return 0.01f;
    return a;
}

}  // namespace ME
