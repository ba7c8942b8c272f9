/*
 * Both forms share one encoder; the URL-safe form then drops the padding and turns '+' into '-'
 * and '/' into '_'.
 */
#include "Base64Text.h"

#include "platform/Base64.h"

#include <vector>

namespace backend {

std::string base64(const std::string& bytes) {
    return Base64::Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string base64url(const std::string& bytes) {
    std::string text = base64(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (auto& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

} // namespace backend
