#pragma once
// The holder of the current customer record and of the server clock. Every
// account read goes through the record held here at the moment of the call;
// a new record replaces it whole. The backend client that fetches it comes
// later; until then a host hands the record over with LoadCustomerRecord.
#include "app/account/CustomerData.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

#include <memory>

class CustomerDataController {
public:
    static CustomerDataController& Instance();

    // None before the first load.
    std::shared_ptr<CustomerData> CustomerDataHolder;
    // The server's clock, which every account timer compares with.
    DateTime ServerTime = DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc);

    // Reads a customer record and makes it the current one. A record that
    // does not read (GVX::Json::FormatError) leaves the current one in place.
    void LoadCustomerRecord(const nlohmann::json& record);
};
