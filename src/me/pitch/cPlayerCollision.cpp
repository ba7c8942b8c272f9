/*
 * Finds persons closer than MIN_DIST and adds to each one's collision offset half of the sideways
 * push that parts the pair. An update first refreshes positions and sorts the persons by x, then
 * sweeps that order, so the sort must come first. The order and the pair records outlive the
 * frame: one keeps sorting cheap, the other keeps a pair parting to the same side.
 */
#include "me/pitch/cPlayerCollision.h"

#include "me/pitch/cPerson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace ME {

void cPlayerCollision::addPerson(cPerson* person) {
    if (!person) throw std::invalid_argument("cPlayerCollision::addPerson: no person given");
    // Appended out of order; the next update sorts the newcomer in by x.
    xPersons.push_back(person);
}

void cPlayerCollision::update(float t) {
    updateXPlayers(t);
    updateCollision(t);
}

void cPlayerCollision::updateXPlayers(float t) {
    xPlayersCount = static_cast<int>(xPersons.size());
    for (int i = 0; i < xPlayersCount; ++i) {
        xPlayer = xPersons[i];
        v3d::copy(xPlayer->livePosition, xPlayer->collisionInfo.pos);
        // One insertion step: the order barely changes between frames, and
        // an equal x stays behind.
        const float x = xPlayer->collisionInfo.pos->vx;
        // Entries before i already hold this frame's positions, so the comparisons don't mix old
        // and new x.
        int j = i;
        while (j > 0 && x < xPersons[j - 1]->collisionInfo.pos->vx) {
            xPersons[j] = xPersons[j - 1];
            --j;
        }
        xPersons[j] = xPlayer;
        xPlayer->collisionInfo.offset->Reset();
    }
}

void cPlayerCollision::updateCollision(float t) {
    const int n = static_cast<int>(xPersons.size());
    for (int i = 1; i < n; ++i) {
        cPerson* a = xPersons[i];
        v3d* aPos = a->collisionInfo.pos;
        for (int j = i - 1; j >= 0; --j) {
            cPerson* b = xPersons[j];
            v3d* bPos = b->collisionInfo.pos;
            // The order is by x, so everyone further down is at least as far away in x and the
            // sweep can stop.
            if (!(aPos->vx < bPos->vx + MIN_DIST)) break;
            const float d2 = v3d::distSquaredXY(aPos, bPos);
            if (!(d2 < MIN_DIST_SQ)) continue;

            const float ia = a->collisionInfo.index, ib = b->collisionInfo.index;
            // The same key whichever of the two is a: 3 and 12 give 3012. Distinct only while
            // indices stay below 1000.
            const int key = static_cast<int>(std::max(ia, ib)) + 1000 * static_cast<int>(std::min(ia, ib));

            Ref<v3d> va = a->getVelocity(t);
            Ref<v3d> vb = b->getVelocity(t);
            Ref<v3d> u = v3d::sub(va, vb, true);
            v3d::normalize(u, false);
            Ref<v3d> s = v3d::sub(aPos, bPos, true);
            const float along = v3d::dot(u, s);
            const float need = std::sqrt(std::max(MIN_DIST_SQ - along * along, 0.0f));
            const float have = std::sqrt(std::max(d2 - along * along, 0.0f));
            const float side = s->vx * u->vy - s->vy * u->vx;
            // If MIN_DIST were 1, along 0.6 and side 0.3 give need 0.8, have 0.3 and lateral 0.5,
            // widening the gap on the side where a already is.
            const float lateral = (side > 0.0f ? -have : have) + need * (side >= 0.0f ? 1.0f : -1.0f);
            // Sideways across the direction of approach, by what the pair
            // lacks of the minimum distance.
            Ref<v3d> push = v3d::cache.Get(u->vy * lateral, -u->vx * lateral, 0.0f);

            auto found = collisionPairs.find(key);
            if (found != collisionPairs.end()) {
                Ref<v3d> opposite = v3d::negate(push, true);
                if (v3d::distXY(opposite, found->second.lastOffset) < v3d::distXY(push, found->second.lastOffset))
                    std::swap(push, opposite);
                v3d::cache.Add(opposite);
            } else {
                found = collisionPairs.emplace(key, cCollisionPair()).first;
            }
            cCollisionPair& pair = found->second;
            pair.active = true;
            // A copy, because push itself goes back to the pool below.
            pair.lastOffset = v3d::clone(push);
            Ref<v3d> half = v3d::scale(push, 0.5f, false);
            v3d::add(a->collisionInfo.offset, half);
            v3d::sub(b->collisionInfo.offset, half);

            v3d::cache.Add(u);
            v3d::cache.Add(s);
            v3d::cache.Add(push);
        }
    }
    // A pair not touched this frame is dropped along with its remembered push.
    for (auto it = collisionPairs.begin(); it != collisionPairs.end();) {
        if (!it->second.active) {
            it = collisionPairs.erase(it);
        } else {
            it->second.active = false;
            ++it;
        }
    }
}

}  // namespace ME
