#pragma once
// Text resources installed with the program, loaded by name. They are the
// files "<name>.json" of the installation data folder; the folder is given
// by the host (the app at start-up, a runner from its options, a test) and is
// "data" under the working folder until then.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Resources {
public:
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();

    // The resource's text; none when it is not installed or cannot be read.
    // A name is a key, never a path: one holding a path separator, or
    // starting with a dot, names no resource.
    static std::optional<std::string> LoadText(std::string_view name);

    // The whole text of a file; none when it cannot be opened or read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    // Whether a resource or asset name can be looked up as a file name.
    static bool IsPlainName(std::string_view name);
};
