#include "Catalogue.h"

#include <array>

namespace backend {
namespace {

const std::array<PackDefinition, 4> kPacks = {{
    {1, 1, 1, "Bronze Pack", 100, 1000, 3, 50},
    {2, 1, 2, "Silver Pack", 250, 2500, 4, 100},
    {3, 1, 3, "Gold Pack", 500, 5000, 5, 200},
    {4, 2, 1, "Match Pack", 50, 500, 2, 25},
}};

const std::array<CosmeticDefinition, 10> kCosmetics = {{
    {"Kit", 1, 50, 500},
    {"Kit", 2, 80, 800},
    {"Kit", 3, 120, 1200},
    {"Badge", 1, 30, 300},
    {"Badge", 2, 60, 600},
    {"Nameplate", 1, 20, 200},
    {"Nameplate", 2, 40, 400},
    {"Stadium_Seat", 1, 40, 400},
    {"Stadium_CornerFlag", 1, 10, 100},
    {"Stadium_PitchStyle", 1, 70, 700},
}};

nlohmann::json cosmeticJson(const CosmeticDefinition& c) {
    return {{"ID", c.id}, {"Type", c.type}, {"Name", c.type + " " + std::to_string(c.id)},
            {"CostCredits", c.costCredits}, {"CostCash", c.costCash}};
}

nlohmann::json packJson(const PackDefinition& p) {
    return {{"ID", p.id},           {"PackType", p.type},       {"Tier", p.tier},
            {"Name", p.name},       {"FullID", fullPackId(p)},   {"CostCredits", p.costCredits},
            {"CostCash", p.costCash}, {"Players", p.players},   {"Cash", p.cash}};
}

} // namespace

std::optional<PackDefinition> findPack(std::int64_t id) {
    for (const auto& pack : kPacks)
        if (pack.id == id) return pack;
    return std::nullopt;
}

std::string fullPackId(const PackDefinition& pack) {
    return std::to_string(pack.type) + "#" + std::to_string(pack.tier) + "#" + std::to_string(pack.id);
}

std::optional<PackDefinition> packOfFullId(const std::string& fullId) {
    for (const auto& pack : kPacks)
        if (fullPackId(pack) == fullId) return pack;
    return std::nullopt;
}

std::optional<CosmeticDefinition> findCosmetic(const std::string& type, std::int64_t id) {
    for (const auto& cosmetic : kCosmetics)
        if (cosmetic.type == type && cosmetic.id == id) return cosmetic;
    return std::nullopt;
}

std::string cosmeticListMember(const std::string& type) {
    if (type == "Kit") return "Cosmetics_Kits";
    if (type == "Badge") return "Cosmetics_Badges";
    if (type == "Nameplate") return "Cosmetics_Banners";
    if (type == "Stadium_Seat") return "Cosmetics_StadiumSeats";
    if (type == "Stadium_CornerFlag") return "Cosmetics_StadiumCornerFlags";
    if (type == "Stadium_PitchStyle") return "Cosmetics_StadiumPitchStyles";
    return {};
}

nlohmann::json cosmeticCatalogue() {
    nlohmann::json all = {{"Kit", nlohmann::json::array()}, {"Badge", nlohmann::json::array()},
                          {"Nameplate", nlohmann::json::array()}};
    for (const auto& c : kCosmetics)
        if (all.contains(c.type)) all[c.type].push_back(cosmeticJson(c));
    return all;
}

nlohmann::json packCatalogue() {
    nlohmann::json packs = nlohmann::json::array();
    for (const auto& p : kPacks) packs.push_back(packJson(p));
    return {{"Packs", packs}};
}

nlohmann::json shopProducts() {
    nlohmann::json products = {{"Pack", nlohmann::json::array()}};
    for (const auto& p : kPacks) products["Pack"].push_back(packJson(p));
    for (const auto& c : kCosmetics) products[c.type].push_back(cosmeticJson(c));
    return products;
}

nlohmann::json shopMetaData() {
    return {{"RegenerationQuantities", nlohmann::json::object()},
            {"RegenerationTimeStamp", 0},
            {"RegenerationFrequencyHours", 24}};
}

} // namespace backend
