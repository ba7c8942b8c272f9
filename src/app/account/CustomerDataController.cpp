#include "app/account/CustomerDataController.h"

#include "app/json/JsonFields.h"

CustomerDataController& CustomerDataController::Instance() {
    static CustomerDataController instance;
    return instance;
}

void CustomerDataController::LoadCustomerRecord(const nlohmann::json& record) {
    auto next = std::make_shared<CustomerData>();
    GVX::Json::Read(record, *next);
    CustomerDataHolder = std::move(next);
}
