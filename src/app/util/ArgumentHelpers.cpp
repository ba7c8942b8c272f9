/*
 * Both lookups walk one list from the front and stop at the first match. The list is the caller's
 * if one is given, even an empty one, and otherwise the process's own arguments.
 */
#include "app/util/ArgumentHelpers.h"

#include "platform/CommandLine.h"

namespace {
std::vector<std::string> argumentsOr(const std::optional<std::vector<std::string>>& args) {
    return args ? *args : CommandLine::Arguments();
}
}  // namespace

bool ArgumentHelpers::HasArgFlag(std::string_view name, const std::optional<std::vector<std::string>>& args) {
    const std::string flag = "--" + std::string(name);
    for (const std::string& arg : argumentsOr(args))
        if (arg == flag) return true;
    return false;
}

std::optional<std::string> ArgumentHelpers::GetArgFlagValue(std::string_view name,
                                                            const std::optional<std::vector<std::string>>& args) {
    const std::string flag = "--" + std::string(name);
    for (const std::string& arg : argumentsOr(args)) {
        if (arg.find(flag) == std::string::npos) continue;
        std::size_t eq = arg.find('=');
        if (eq == std::string::npos) return std::nullopt;
        // A second "=" ends the value: "--port=70=1" gives "70", while "--port=" gives an empty
        // string and not none.
        std::size_t end = arg.find('=', eq + 1);
        return arg.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
    }
    return std::nullopt;
}
