#pragma once
// Base64 of a byte string: the platform's standard alphabet with padding (the request
// record's exact bodies) and the URL-safe form without padding (the parts
// of a web token).
#include <string>

namespace backend {

std::string base64(const std::string& bytes);
std::string base64url(const std::string& bytes);

} // namespace backend
