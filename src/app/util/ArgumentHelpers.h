#pragma once
// Command-line flags of the dedicated match server: "--NAME" switches and
// "--NAME=VALUE" values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ArgumentHelpers {
public:
    // Whether one argument is exactly "--" + name; without arguments the
    // process's command line is searched.
    static bool HasArgFlag(std::string_view name,
                           const std::optional<std::vector<std::string>>& args = std::nullopt);
    // The first argument that holds "--" + name anywhere, split at "=": the
    // text between the first "=" and the next one (or the end). None when no
    // argument matches or the match has no "=".
    static std::optional<std::string> GetArgFlagValue(
        std::string_view name, const std::optional<std::vector<std::string>>& args = std::nullopt);
};
