#pragma once
// Fetches the shop products changed since this run's last fetch and adds
// them to their categories. The shop catalogue belongs to the shop; it is
// kept here by category name as the backend sends it.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <optional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetUpdatedShopProducts : public ServerCallTask {
public:
    GetUpdatedShopProducts();

    // Products by category name; a repeated fetch adds to the lists.
    static inline std::map<std::string, std::vector<nlohmann::json>> Categories;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // The category a "data" key names: a product category, or a cosmetic type
    // (which lands in "Cosmetics"); a whole number lands in "Cosmetics" too.
    static std::optional<std::string> CategoryFor(const std::string& key);
};

}  // namespace GVX
