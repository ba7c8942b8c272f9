/*
 * Checks a tactics record before it is saved, stopping at the first broken rule by throwing. The
 * line-up is compared with the account's stored cards, then the instruction set with the formation
 * table and the line-up's size. Both parts are optional, and nothing is written to the record
 * here.
 */
#include "LineUpRules.h"

#include "CustomerRecord.h"

#include "me/setup/FormationData.h"

#include <set>

namespace backend {
namespace {

using nlohmann::json;

// Bounds both the line-up's length and the slots that the captain and set-piece takers may name.
constexpr std::size_t kPlaces = 16;

// An option of the instruction set: {"value": n, ...} or a bare number.
std::optional<std::int64_t> optionValue(const json& inst, const char* key) {
    // An absent option gives no value and passes the checks below; one that is present but not an
    // integer, null included, is a bad request.
    if (!inst.contains(key)) return std::nullopt;
    const json& option = inst[key];
    const json& value = option.is_object() && option.contains("value") ? option["value"] : option;
    if (!value.is_number_integer()) throw BadRequest(std::string("\"") + key + "\" is not a number");
    return value.get<std::int64_t>();
}

} // namespace

void checkSavedTactics(json& record, const json& tactics) {
    if (!tactics.is_object()) throw BadRequest("\"GVX_Tactics\" is not an object");
    if (tactics.contains("lineUp")) {
        const json& lineUp = tactics["lineUp"];
        if (!lineUp.is_array() || lineUp.size() > kPlaces)
            throw Refusal("a line-up has at most " + std::to_string(kPlaces) + " places");
        const json& players = playersOf(record);
        std::set<std::int64_t> cards, footballers;
        for (const json& entry : lineUp) {
            if (!entry.is_number_integer()) throw BadRequest("a line-up entry is not a player ID");
            const std::int64_t id = entry.get<std::int64_t>();
            // Empty places are skipped before the duplicate checks, so -1 may stand in several
            // places.
            if (id == -1) continue;
            const std::string key = std::to_string(id);
            if (!players.contains(key)) throw Refusal("Player with ID:" + key + " is not owned by user");
            if (!cards.insert(id).second) throw Refusal("player " + key + " stands in two places of the line-up");
            // A card without a PlayerDataID stands for the footballer of its own ID. Card 900 with
            // PlayerDataID 12 therefore clashes with a card 12 that has none.
            const std::int64_t footballer = players[key].value("PlayerDataID", id);
            if (!footballers.insert(footballer).second)
                throw Refusal("the line-up fields footballer " + std::to_string(footballer) + " twice");
        }
    }
    if (!tactics.contains("inst") || tactics["inst"].is_null()) return;
    const json& inst = tactics["inst"];
    if (!inst.is_object()) throw BadRequest("\"inst\" is not an object");
    const auto formations = static_cast<std::int64_t>(FormationData::gvx_formations().size());
    if (const auto formation = optionValue(inst, "formationid"); formation && (*formation < 0 || *formation >= formations))
        throw Refusal("formation " + std::to_string(*formation) + " cannot be played");
    // These options hold line-up places, not player IDs, and an empty place is accepted here.
    for (const char* taker : {"captain", "penaltytaker", "deadballtakerleft", "deadballtakerright", "cornertakerleft",
                              "cornertakerright"})
        if (const auto slot = optionValue(inst, taker); slot && (*slot < 0 || *slot >= static_cast<std::int64_t>(kPlaces)))
            throw Refusal(std::string("the ") + taker + " stands on no line-up place");
}

} // namespace backend
