#include "app/records/BattlePassReward.h"

#include "app/core/Translation.h"
#include "app/json/JsonFields.h"

using GVX::Json::FieldReader;

void BattlePassReward::ReadJson(const nlohmann::json& object) {
    FieldReader r(object);
    r("itemID", itemID);
}

std::string FreeCurrencyReward::GetName() const { return Translation::GetText("gvx-cash"); }
void FreeCurrencyReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("freeCurrencyAmount", freeCurrencyAmount);
}

std::string PremiumCurrencyReward::GetName() const { return Translation::GetText("gvx-credits"); }
void PremiumCurrencyReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("premiumCurrencyAmount", premiumCurrencyAmount);
}

std::string PackReward::GetName() const { return Translation::GetText("gvx-pack"); }
void PackReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("packType", packType);
    r("packID", packID);
}

// The one reward name that is the same text in every language.
std::string ContractReward::GetName() const { return "Contracts"; }
void ContractReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("contractCardAmount", contractCardAmount);
    r("contractCardID", contractCardID);
}

std::string PlayerReward::GetName() const { return Translation::GetText("gvx-new-player"); }
void PlayerReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("playerAmount", playerAmount);
    r("playerID", playerID);
}

std::string CosmeticReward::GetName() const { return Translation::GetText("gvx-cosmetic"); }
void CosmeticReward::ReadJson(const nlohmann::json& object) {
    BattlePassReward::ReadJson(object);
    FieldReader r(object);
    r("cosmeticID", cosmeticID);
    r("cosmeticType", cosmeticType);
}

const RewardsConverter RewardsConverter::Instance;

std::shared_ptr<BattlePassReward> RewardsConverter::Create(std::type_index, const nlohmann::json& object) const {
    std::int32_t itemID = -1;
    FieldReader{object}("itemID", itemID);
    switch (itemID) {
        case 0: return std::make_shared<FreeCurrencyReward>();
        case 1: return std::make_shared<PremiumCurrencyReward>();
        case 2: return std::make_shared<PackReward>();
        case 3: return std::make_shared<ContractReward>();
        case 5:
        case 6: return std::make_shared<PlayerReward>();
        case 7: return std::make_shared<CosmeticReward>();
        default: return nullptr;
    }
}
