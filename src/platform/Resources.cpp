#include "platform/Resources.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace {
std::mutex gFolderMutex;
std::filesystem::path gFolder = "data";
}  // namespace

void Resources::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard<std::mutex> lock(gFolderMutex);
    gFolder = std::move(folder);
}

std::filesystem::path Resources::DataFolder() {
    std::lock_guard<std::mutex> lock(gFolderMutex);
    return gFolder;
}

bool Resources::IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    return ReadFile(DataFolder() / (std::string(name) + ".json"));
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}
