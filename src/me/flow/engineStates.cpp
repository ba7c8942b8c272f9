/*
 * Expands the header's code list into a constant table at compile time and scans it in order to
 * name a code.
 */
#include "me/flow/engineStates.h"

#include <array>
#include <string_view>

namespace ME {

namespace {

struct NamedCode {
    std::int32_t code;
    std::string_view name;
};

#define ME_ENGINE_STATE_ENTRY(name, code) NamedCode{code, #name},
// The array's length is deduced from the list, so a new code needs no change here.
constexpr std::array kCodes = {ME_ENGINE_STATE_CODES(ME_ENGINE_STATE_ENTRY)};
#undef ME_ENGINE_STATE_ENTRY

}  // namespace

std::string engineStates::GetConstantName(std::int32_t code) {
    for (const NamedCode& entry : kCodes)
        if (entry.code == code) return std::string(entry.name);
    return {};
}

}  // namespace ME
