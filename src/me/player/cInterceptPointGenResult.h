#pragma once
// What an interception search found: the winner and a contesting opponent,
// the sample indexes where the winner was first found and where the search
// stopped, the indexes that were offered, and the ball points there. The
// ball points are the ball's own 600-entry sample buffer, which the next
// search overwrites: read a result before starting another search.
#include "me/geometry/Ref.h"
#include "me/geometry/cCollisionInfo.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ME {

class cPlayer;

// The sample indexes offered to the candidates, in order; the records of one
// search share it.
struct IndexList : RefCounted, std::vector<std::int32_t> {};

class cInterceptPointGenResult : public RefCounted {
public:
    cPlayer* player0 = nullptr;  // the winner; not owned
    cPlayer* player1 = nullptr;  // an opponent reaching the same step; not owned
    std::int32_t index0 = 0;
    std::int32_t index1 = 0;
    Ref<IndexList> idxList;
    Ref<SampleArray> ballPoints;
    Ref<v3d> ballInterceptPoint;
    Ref<v3d> prevBallInterceptPoint;
    // Set when the flight left the pitch or struck the frame before anybody reached it.
    std::optional<cCollisionInfo> collInfo;
    float minInterceptDist = 0.0f;
    float oppositionDelay = 0.0f;

    cInterceptPointGenResult() = default;

    void Populate(cPlayer* player0_, cPlayer* player1_, std::int32_t index0_, std::int32_t index1_,
                  IndexList* idxList_, SampleArray* ballPoints_, v3d* ballInterceptPoint_, float minInterceptDist_,
                  float oppositionDelay_, v3d* prevBallInterceptPoint_, std::optional<cCollisionInfo> collInfo_) {
        player0 = player0_;
        player1 = player1_;
        index0 = index0_;
        index1 = index1_;
        idxList = idxList_;
        ballPoints = ballPoints_;
        ballInterceptPoint = ballInterceptPoint_;
        minInterceptDist = minInterceptDist_;
        oppositionDelay = oppositionDelay_;
        prevBallInterceptPoint = prevBallInterceptPoint_;
        collInfo = std::move(collInfo_);
    }
};

// The one-player search of throw-ins: whether he reaches the flight.
class cInterceptPointGenSingleResult : public RefCounted {
public:
    bool hit = false;
    Ref<SampleArray> ballPoints;
    Ref<IndexList> idxList;

    cInterceptPointGenSingleResult(bool hit_, SampleArray* ballPoints_, IndexList* idxList_)
        : hit(hit_), ballPoints(ballPoints_), idxList(idxList_) {}
};

}  // namespace ME
