#pragma once
// What the pack opening shows of a pack: its players as cards in reveal
// order (lowest level rating first, equal ratings in the pack's order), the
// featured player who walks out (the best of them), the pack's look (its
// tier's trigger and colour) and the flames' colour of the best card type
// given. Read from the pack result the backend answered (its players'
// cards and static records) or from the players a launch-flow step hands
// over; nothing here changes the account.
#include "platform/Color.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct PackRevealCard {
    std::int32_t playerId = 0;
    std::string name;
    std::int32_t rating = 0;
    std::int32_t position = 0;  // the static record's position bit mask
    std::int32_t cardType = 0;
    std::int32_t countryId = 0;
};

struct PackRevealCurrency {
    bool cash = false;  // cash, else coins
    std::int64_t amount = 0;
};

struct PackReveal {
    std::string packType;
    // What the pack added of each currency, cash first ("addedItems"); none
    // for a first-time opening (type "Initial").
    std::vector<PackRevealCurrency> currencies;
    // Reveal order: lowest level rating first.
    std::vector<PackRevealCard> cards;
    // The card type of the highest-rated player given; -1 when none.
    std::int32_t bestCardType = -1;

    // The pack result's players ("updatedData"."GVX_Players", their records
    // from "newPlayerData" or the static data), or, when `players` is not
    // empty, those players (ID to card or record).
    static PackReveal Of(const nlohmann::json& pack, const std::string& packType,
                         const std::map<std::int32_t, nlohmann::json>& players = {});

    bool HasPlayers() const { return !cards.empty(); }
    // The player who walks out: the highest rated (the last revealed).
    const PackRevealCard* Featured() const { return cards.empty() ? nullptr : &cards.back(); }

    // The pack image's trigger: "free" for "Free", "diamond" for "Initial",
    // else part 0 of the type lower-cased ("bronze", "gold", "clan", ...).
    static std::string PackTrigger(const std::string& packType);
    // The pack's colour for its trigger (a neutral grey for one it does not know).
    static Color PackColour(const std::string& trigger);
    // The flames' colour for the best card type: white without players, the
    // five base card types' colours, none (unchanged) for any other.
    static std::optional<Color> FlamesColour(std::int32_t bestCardType);
    // The card's frame colour for a card type.
    static Color CardColour(std::int32_t cardType);
};

}  // namespace GVX
