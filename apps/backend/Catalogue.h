#pragma once
// What the local backend sells and gives: its packs (price, contents), its
// cosmetics and the shop products built from both, and the shop metadata.
// A small fixed catalogue; the catalogue endpoints serve it and the
// purchase endpoints price by it, never by what a client says a thing costs.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct PackDefinition {
    std::int32_t id = 0;
    std::int32_t type = 0; // the pack type part of a full pack ID
    std::int32_t tier = 0;
    std::string name;
    std::int64_t costCredits = 0;
    std::int64_t costCash = 0;
    std::int32_t players = 0; // cards in the pack
    std::int64_t cash = 0;    // cash in the pack
};

std::optional<PackDefinition> findPack(std::int64_t id);
// A full pack ID, "type#tier#id".
std::string fullPackId(const PackDefinition& pack);
// The pack of a full pack ID (its last part), if the backend has it.
std::optional<PackDefinition> packOfFullId(const std::string& fullId);

struct CosmeticDefinition {
    std::string type; // "Kit", "Badge", "Nameplate", "Stadium_Seat", "Stadium_CornerFlag"
    std::int32_t id = 0;
    std::int64_t costCredits = 0;
    std::int64_t costCash = 0;
};

std::optional<CosmeticDefinition> findCosmetic(const std::string& type, std::int64_t id);
// The document member listing the owned cosmetics of the type ("Cosmetics_Kits"), or empty.
std::string cosmeticListMember(const std::string& type);

nlohmann::json cosmeticCatalogue();   // {"Kit": [...], "Badge": [...], "Nameplate": [...]}
nlohmann::json packCatalogue();       // {"Packs": [...]}
nlohmann::json shopProducts();        // products by category
nlohmann::json shopMetaData();

} // namespace backend
