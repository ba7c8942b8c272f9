#pragma once
// The failure result of the GET and of the value-returning POST; the request
// framework tells failure from success by this exact type.
#include <string>

namespace GVX {

struct ServerFailObject {
    std::string ErrorMsg;
};

}  // namespace GVX
