/*
 * Plain records for evaluating a user's ball into space: SpaceballCustomData describes one
 * candidate kick and SpaceballCustomResult holds its outcome. Both carry an eConfigType, which
 * ties a result to the kind of kick it belongs to.
 */
#pragma once
// The user's own ball into space: the kinds of kick it can be, how each is
// struck, and what its evaluation found.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/InterceptFreeBallConfig.h"
#include "me/player/cInterceptPointGenResult.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ME {

class cPlayer;

// The kinds run from 0 to 4 without gaps, so TOTAL_CONFIG_TYPES equals their number; a new kind
// goes before it and raises it.
enum class eConfigType : std::int32_t {
    Ground_Normal = 0,
    Ground_Powerful = 1,
    Lifted_Normal = 2,
    Lifted_Powerful = 3,
    Lob_Normal = 4,
    TOTAL_CONFIG_TYPES = 5
};

struct SpaceballCustomData {
    eConfigType configType = eConfigType::Ground_Normal;
    Ref<v3d> passPos;
    cRange speedRange;
    float launchAngle = 0.0f;
    Ref<v3d> curl;
    bool stayFlat = false;
    float groundFriction = 0.2f;
    float airFriction = 0.1f;
    // Raw pointers, so the players must outlive this record.
    std::vector<cPlayer*> players;  // not owned
    std::array<bool, 2> canHeader{false, false};

    SpaceballCustomData(eConfigType type, v3d* passPos_, cRange speedRange_, float launchAngle_, v3d* curl_,
                        bool stayFlat_, std::vector<cPlayer*> players_, std::array<bool, 2> canHeader_,
                        float groundFriction_, float airFriction_)
        : configType(type), passPos(passPos_), speedRange(speedRange_), launchAngle(launchAngle_), curl(curl_),
          stayFlat(stayFlat_), players(std::move(players_)), canHeader(canHeader_) {
        // Replaces the member defaults of 0.2 and 0.1, so a caller passing 0 gets 0 and not the
        // default.
        groundFriction = groundFriction_;
        airFriction = airFriction_;
    }
};

struct SpaceballCustomResult {
    eConfigType configType = eConfigType::Ground_Normal;
    Ref<cInterceptPointGenResult> genResult;
    InterceptFreeBallConfig config;
    float score = 0.0f;

    // Only the kind is set here; genResult stays empty and score 0 until an evaluation fills them
    // in.
    explicit SpaceballCustomResult(eConfigType type) : configType(type) {}
};

}  // namespace ME
