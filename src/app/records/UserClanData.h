#pragma once
// The user's clan-event state as the user-data document stores it; the clan
// event records are kept as the backend sends them until the clan features
// give them their record.
#include <nlohmann/json.hpp>

namespace GVX {

struct UserClanData {
    nlohmann::json CurrentClanEvent;
    nlohmann::json PreviousClanEvent;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("CurrentClanEvent", s.CurrentClanEvent);
        v("PreviousClanEvent", s.PreviousClanEvent);
    }
};

}  // namespace GVX
