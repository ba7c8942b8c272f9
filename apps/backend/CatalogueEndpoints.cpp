// The catalogue family: the static records of players, the cosmetics, packs,
// shop metadata and shop products. The catalogue GETs are authenticated by
// a bearer identity token like every other call.
#include "Catalogue.h"
#include "Endpoint.h"
#include "PlayerPool.h"
#include "RequestFields.h"

namespace backend {
namespace {

using nlohmann::json;

json playerData(CallContext& call) {
    const json& ids = member(call.body, "playerIds");
    if (!ids.is_array()) throw BadRequest("\"playerIds\" is not a list");
    std::vector<std::int32_t> wanted;
    for (const auto& id : ids) {
        if (!id.is_number_integer()) throw BadRequest("a player ID is not an integer");
        if (inPool(id.get<std::int64_t>())) wanted.push_back(id.get<std::int32_t>());
    }
    return {{"playerResults", playerRecords(wanted)}};
}

} // namespace

void addCatalogueEndpoints(EndpointTable& table) {
    table["RetrievePlayerData"] = {false, Access::User, false, playerData};
    table["GetUpdatedCosmetics"] = {true, Access::User, false, [](CallContext&) { return json{{"data", cosmeticCatalogue()}}; }};
    table["GetUpdatedPacks"] = {true, Access::User, false, [](CallContext&) { return json{{"data", packCatalogue()}}; }};
    table["GetShopMetaData"] = {true, Access::User, false,
                                [](CallContext& call) { return json{{"data", shopMetaData(call.nowMs)}}; }};
    // The products with the sale state the backend prices purchases by.
    table["GetUpdatedShopProducts"] = {true, Access::User, false, [](CallContext& call) {
                                           return json{{"data", shopProducts(saleState(call.state.config.remoteConfig))}};
                                       }};
}

} // namespace backend
