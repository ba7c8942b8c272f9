/*
 * Describes the manager profile as three nested records, each with a Fields visitor that pairs
 * JSON keys with members. Visiting the profile hands over DataPackHolder and CustomerDeviceData as
 * whole values, whose own Fields list their contents.
 */
#pragma once
// The manager profile inside the user-data document, with the name data pack
// the user chose and the device record. Two consent flags travel as the
// texts "true" and "false".
#include "app/json/ParseStringConverters.h"

#include <cstdint>
#include <optional>
#include <string>

struct DataPackContainer {
    std::string DataPackUrl;
    // Starts at -1, so a profile without a chosen pack does not appear to name pack 0.
    std::int64_t DataPackId = -1;
    std::string DataPackName;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DataPackUrl", s.DataPackUrl);
        v("DataPackId", s.DataPackId);
        v("DataPackName", s.DataPackName);
    }
};

struct CustomerDeviceData {
    std::string Email;
    std::string AdvertisingID;
    std::optional<std::string> CountryCode;
    std::optional<std::string> Language;
    bool IsOver18 = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Email", s.Email);
        v("AdvertisingID", s.AdvertisingID);
        v("CountryCode", s.CountryCode);
        v("Language", s.Language);
        // Passed as a plain bool, unlike the flag of the same name in the profile below, which
        // goes through a text converter.
        v("IsOver18", s.IsOver18);
    }
};

struct UserManagerProfileContainer {
    // The numbers are written out so that reordering the names does not change what a value means.
    enum class ManagerType : std::int32_t {
        SuitManager = 0, TacticalManager = 1, TrainingManager = 2, Unselected = 3, Basic = 4,
    };

    std::int64_t RewardVideoFreePackDate = 0;
    // UserDataSchema allows at most 20 characters and also accepts an empty name.
    std::string ManagerUserName;
    // A new profile starts as SuitManager, 0, and not as Unselected, 3.
    ManagerType BaseManagerType = ManagerType::SuitManager;
    std::int32_t ManagerXP = 0;
    std::int32_t ManagerPoints = 0;
    std::int32_t GoldTrophies = 0;
    bool HasAcceptedTargetedAds = false;
    bool IsOver18 = false;
    DataPackContainer DataPackHolder;
    ::CustomerDeviceData CustomerDeviceData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("RewardVideoFreePackDate", s.RewardVideoFreePackDate);
        v("ManagerUserName", s.ManagerUserName);
        v("BaseManagerType", s.BaseManagerType);
        v("ManagerXP", s.ManagerXP);
        v("ManagerPoints", s.ManagerPoints);
        v("GoldTrophies", s.GoldTrophies);
        // The converter belongs to the document's format for this flag and the next; without it
        // they would be handled as JSON booleans.
        v("HasAcceptedTargetedAds", s.HasAcceptedTargetedAds, FluffyParseStringConverter::Singleton);
        v("IsOver18", s.IsOver18, FluffyParseStringConverter::Singleton);
        v("DataPackHolder", s.DataPackHolder);
        v("CustomerDeviceData", s.CustomerDeviceData);
    }
};
