#pragma once
// The connection classes of the connectivity check, from none to good.
#include <cstdint>

namespace GVX::InternetHandler {

enum class ConnectionType : std::int32_t {
    NoConnection = 0, BadConnection = 1, ModerateConnection = 2, DecentConnection = 3, GoodConnection = 4,
};

}  // namespace GVX::InternetHandler
