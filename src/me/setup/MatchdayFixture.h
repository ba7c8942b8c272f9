#pragma once
// The match day's record of the current fixture, as far as the engine reads
// it: the kind of competition the match belongs to. The match day's own
// fixture record (teams, competition, engine match record) derives from it.
#include "me/geometry/Ref.h"

#include <cstdint>

namespace ME {

// Kinds of competition; a fixture that belongs to none holds -1.
enum class CompetitionType : std::int32_t { League = 2, Cup = 3, Continental = 4, Friendly = 5 };

class MatchdayFixture : public RefCounted {
public:
    CompetitionType competitionType = static_cast<CompetitionType>(-1);

    MatchdayFixture() = default;
    virtual ~MatchdayFixture() = default;
};

}  // namespace ME
