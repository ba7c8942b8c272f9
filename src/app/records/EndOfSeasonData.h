#pragma once
// The account's end-of-season record ("EndOfSeasonData" in the user-data
// document): the end-of-season pack reached so far and the player picks the
// season's end offers, each a choice of static player records. Replaced by
// the pick and pack-raise replies; the start-up load registers the offered
// players and the reward ladder reads it.
#include "app/json/JsonFields.h"
#include "app/players/PlayerData.h"

#include <string>
#include <vector>

namespace GVX {

struct PlayerPicks {
    bool Picked = false;
    std::vector<GVX::PlayerData> PlayerData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Picked", s.Picked);
        v("PlayerData", s.PlayerData);
    }
};

// How many picks an end-of-season reward offers, of which card type.
struct PlayerPicksData {
    std::int32_t AmountofPlayerPicks = 0;
    std::int32_t CardType = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("AmountofPlayerPicks", s.AmountofPlayerPicks);
        v("CardType", s.CardType);
    }
};

// The pack reached is a text (a full pack ID). Records written by older
// backends hold it as a number; that number is read as its decimal text.
struct PackAchievedConverter {
    std::string ReadJson(const nlohmann::json& j) const;
    nlohmann::json WriteJson(const std::string& value) const { return value; }
};

struct EndOfSeasonData {
    std::string packAchieved;
    std::vector<GVX::PlayerPicks> PlayerPicks;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("packAchieved", s.packAchieved, PackAchievedConverter{});
        v("PlayerPicks", s.PlayerPicks);
    }
};

}  // namespace GVX
