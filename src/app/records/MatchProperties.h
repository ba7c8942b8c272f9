#pragma once
// How a match is set up for the kind of user who plays it: the match length
// in minutes of play and whether the user is on a winning or losing run, new
// or standard.
#include <cstdint>

namespace GVX {

enum class UserType : std::int32_t { Winning = 0, Losing = 1, FirstTime = 2, Standard = 3 };

struct MatchProperties {
    float MatchTime = 3.0f;
    GVX::UserType UserType = GVX::UserType::Standard;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("MatchTime", s.MatchTime);
        v("UserType", s.UserType);
    }
};

}  // namespace GVX
