/*
 * Reads and writes season-pass rewards as JSON. RewardsConverter::Create looks at an object's
 * "itemID" and makes a reward of the matching class with its members still at their defaults, for
 * ReadJson to fill; WriteMembers is the way back. Each concrete class calls the base version first
 * for the shared "itemID" and then handles its own members, so a member name must be spelt alike
 * in ReadJson and WriteMembers to survive a round trip.
 */
#include "app/records/BattlePassReward.h"

#include "app/core/Translation.h"
#include "app/json/JsonFields.h"

using GVX::Json::FieldReader;
using GVX::Json::OrderedJson;

void BattlePassReward::ReadJson(const nlohmann::json& object) {
    FieldReader r(object);
    r("itemID", itemID);
}

// The doubled braces make an object of one name and value, {"itemID": 2} for a pack. OrderedJson
// keeps insertion order, so the members the overrides append come after it.
OrderedJson BattlePassReward::WriteMembers() const { return OrderedJson{{"itemID", itemID}}; }

// The text is looked up on each call and not kept in the reward.
std::string FreeCurrencyReward::GetName() const { return Translation::GetText("gvx-cash"); }
void FreeCurrencyReward::ReadJson(const nlohmann::json& object) {
    // The class name in front makes this a plain call of the base version; an unqualified ReadJson
    // would call this override again without end.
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

OrderedJson FreeCurrencyReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["freeCurrencyAmount"] = GVX::Json::Write(freeCurrencyAmount);
    return o;
}

OrderedJson PremiumCurrencyReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["premiumCurrencyAmount"] = GVX::Json::Write(premiumCurrencyAmount);
    return o;
}

OrderedJson PackReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["packType"] = GVX::Json::Write(packType);
    o["packID"] = GVX::Json::Write(packID);
    return o;
}

OrderedJson ContractReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["contractCardAmount"] = GVX::Json::Write(contractCardAmount);
    o["contractCardID"] = GVX::Json::Write(contractCardID);
    return o;
}

OrderedJson PlayerReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["playerAmount"] = GVX::Json::Write(playerAmount);
    o["playerID"] = GVX::Json::Write(playerID);
    return o;
}

OrderedJson CosmeticReward::WriteMembers() const {
    OrderedJson o = BattlePassReward::WriteMembers();
    o["cosmeticID"] = GVX::Json::Write(cosmeticID);
    o["cosmeticType"] = GVX::Json::Write(cosmeticType);
    return o;
}

const RewardsConverter RewardsConverter::Instance;

std::shared_ptr<BattlePassReward> RewardsConverter::Create(std::type_index, const nlohmann::json& object) const {
    // Starts at a number no case has, so a read that leaves it alone ends in null and not in a
    // cash reward, which a start of 0 would give.
    std::int32_t itemID = -1;
    FieldReader{object}("itemID", itemID);
    switch (itemID) {
        case 0: return std::make_shared<FreeCurrencyReward>();
        case 1: return std::make_shared<PremiumCurrencyReward>();
        case 2: return std::make_shared<PackReward>();
        case 3: return std::make_shared<ContractReward>();
        // Both numbers give the same class; the itemID that the base ReadJson stores still tells
        // them apart. 4 has no case and so gives null.
        case 5:
        case 6: return std::make_shared<PlayerReward>();
        case 7: return std::make_shared<CosmeticReward>();
        default: return nullptr;
    }
}
