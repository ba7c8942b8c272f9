#pragma once
// One price of a shop product: the currency type it is in (the purchase
// types of the game: 0 coins, 1 cash, 2 free, 3 real money, 4 in-app), the
// full and the sale cost, optional costs by division and the display texts.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shop {

struct Price {
    std::int32_t ID = 0;
    std::string Name;
    std::int64_t Cost = 0;
    std::int64_t SaleCost = 0;
    std::optional<std::vector<std::int64_t>> CostsByDivision;
    std::string Symbol;
    std::string CostLabel;
    std::string SaleCostLabel;

    Price() = default;
    Price(std::int32_t id, std::string name, std::int64_t cost, std::string symbol, std::string costLabel)
        : ID(id), Name(std::move(name)), Cost(cost), Symbol(std::move(symbol)), CostLabel(std::move(costLabel)) {}

    void SetName(std::string name) { Name = std::move(name); }
    void SetID(std::int32_t id) { ID = id; }
    void SetCost(std::int64_t cost) { Cost = cost; }
    void SetCostLabel(std::string label) { CostLabel = std::move(label); }

    // A price object of a product load (member names matched without regard to case).
    static Price FromJson(const nlohmann::json& object);
};

}  // namespace Shop
