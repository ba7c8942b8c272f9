#pragma once
// The result of a posted request: whether the exchange succeeded and, when
// it did not, the failure message (none on success).
#include <optional>
#include <string>

namespace GVX {

struct DataFromServerOpts {
    bool Success = false;
    std::optional<std::string> ErrorMessage;

    DataFromServerOpts(bool success, std::optional<std::string> errorMessage = std::nullopt)
        : Success(success), ErrorMessage(std::move(errorMessage)) {}
};

}  // namespace GVX
