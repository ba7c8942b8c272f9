#pragma once
// A signed-in account for the club logic's tests: a customer record of the
// test's own with owned cards whose static records are in the store, the
// club services over it with a bus of its own, and the toasts and profile
// saves the logic asked for.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "support/FreshStaticData.h"
#include "ui/club/ClubServices.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ClubCard {
    std::int32_t id = 0;
    std::int32_t footballer = 0;
    std::int32_t position = 0;
    std::int32_t rating = 50;
    std::int32_t country = 1;
    float leadership = 0;
};

class ClubAccount {
public:
    explicit ClubAccount(const std::vector<ClubCard>& cards, std::vector<std::int32_t> lineUp = {},
                         nlohmann::json extra = nlohmann::json::object()) {
        ResetStaticData();
        nlohmann::json players = nlohmann::json::object();
        for (const ClubCard& c : cards) {
            GVX::PlayerData record;
            record.PlayerID = c.id;
            record.PlayerDataID = c.footballer ? c.footballer : 1000 + c.id;
            record.Position = c.position;
            record.Rating = c.rating;
            record.CountryDataID = c.country;
            record.PlayerAttributes.Leadership = c.leadership;
            GVX::StaticData::PlayerDataDict[c.id] = record;
            players[std::to_string(c.id)] = {{"PlayerID", c.id}, {"PlayerDataID", record.PlayerDataID}, {"CardType", 0}};
        }
        if (lineUp.empty()) lineUp.assign(16, -1);
        nlohmann::json data = {{"GVX_Players", players}, {"GVX_Tactics", {{"lineUp", lineUp}}}};
        data.update(extra);
        customers.LoadCustomerRecord({{"userdata", data}});
        services.account = &account;
        services.events = &bus;
        services.showToast = [this](const std::string& text) { toasts.push_back(text); };
        services.saveProfile = [this](std::shared_ptr<GVX::EventBase>) { ++saves; };
    }
    ~ClubAccount() { ResetStaticData(); }
    ClubAccount(const ClubAccount&) = delete;
    ClubAccount& operator=(const ClubAccount&) = delete;

    std::vector<std::int32_t> lineUp() const { return account.TacticsLineUpIDs(); }

    CustomerDataController customers;
    GVX::GVXAccount account{customers};
    GVX::EventManager bus;
    GVX::ClubServices services;
    std::vector<std::string> toasts;
    int saves = 0;
};
