#pragma once
// The timed pack a match won, and whether the club had a free slot for it.
// Part of a match result; travels in backend replies and the match protocol.
#include <cstdint>
#include <optional>
#include <string>

struct BaseTimePack {
    std::optional<std::string> PackID;
    std::int64_t PackOpenTime = 0;
    std::int64_t ExpirationTime = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PackID", s.PackID);
        v("PackOpenTime", s.PackOpenTime);
        v("ExpirationTime", s.ExpirationTime);
    }

    std::string ToString() const {
        return "PackID: " + PackID.value_or("") + " PackOpenTime: " + std::to_string(PackOpenTime) +
               " ExpirationTime: " + std::to_string(ExpirationTime);
    }
};

namespace GVX {

struct MatchReward {
    std::optional<BaseTimePack> packData;
    bool slotAvailable = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("packData", s.packData);
        v("slotAvailable", s.slotAvailable);
    }

    // For logs: "MatchReward: packData: <pack> slotAvailable: true|false".
    std::string ToString() const {
        return "MatchReward: packData: " + (packData ? packData->ToString() : std::string()) +
               " slotAvailable: " + (slotAvailable ? "true" : "false");
    }
};

}  // namespace GVX
