#pragma once
// What a season-pass level or an objective pays out. The concrete kind is
// chosen by the JSON member "itemID" when a reward is read (RewardsConverter).
// The converter only reads; a record that holds a reward and is written
// (the account document kept on the device) writes the reward's own members
// through RewardMember.
//
// Showing a reward belongs to the season pass and pack screens of the
// economy; granting one is the backend's alone.
#include "app/core/GVXConstants.h"
#include "app/json/JsonCreationConverter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

class BattlePassReward {
public:
    std::int32_t itemID = 0;

    virtual ~BattlePassReward() = default;
    // The display name.
    virtual std::string GetName() const = 0;
    // Fills the members of the concrete kind from the reward's JSON object.
    virtual void ReadJson(const nlohmann::json& object);
    // The members of the concrete kind, "itemID" first.
    virtual nlohmann::ordered_json WriteMembers() const;
};

class FreeCurrencyReward : public BattlePassReward {
public:
    std::int32_t freeCurrencyAmount = 0;  // cash
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

class PremiumCurrencyReward : public BattlePassReward {
public:
    std::int32_t premiumCurrencyAmount = 0;  // credits
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

class PackReward : public BattlePassReward {
public:
    std::int32_t packType = 0;
    std::string packID;  // the pack's name, such as "gold"
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

class ContractReward : public BattlePassReward {
public:
    std::int32_t contractCardAmount = 0;
    std::int32_t contractCardID = 0;
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

class PlayerReward : public BattlePassReward {
public:
    std::int32_t playerAmount = 0;
    std::int32_t playerID = 0;  // the static player record's ID
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

class CosmeticReward : public BattlePassReward {
public:
    std::int32_t cosmeticID = 0;
    GVX::GVXConstants::CosmeticType cosmeticType = GVX::GVXConstants::CosmeticType::Kit;
    std::string GetName() const override;
    void ReadJson(const nlohmann::json& object) override;
    nlohmann::ordered_json WriteMembers() const override;
};

// Makes the reward kind of the object's "itemID": 0 cash, 1 credits, 2 pack,
// 3 contract, 5 and 6 player, 7 cosmetic; nothing for any other number.
class RewardsConverter : public JsonCreationConverter<BattlePassReward> {
public:
    static const RewardsConverter Instance;

protected:
    std::shared_ptr<BattlePassReward> Create(std::type_index type, const nlohmann::json& object) const override;
};

// A reward member of a record: read through RewardsConverter, written as the
// reward's own members (null for none).
struct RewardMember {
    std::shared_ptr<BattlePassReward> ReadJson(const nlohmann::json& value) const {
        return RewardsConverter::Instance.ReadJson(value);
    }
    nlohmann::ordered_json WriteJson(const std::shared_ptr<BattlePassReward>& reward) const {
        return reward ? reward->WriteMembers() : nlohmann::ordered_json(nullptr);
    }
};
