/*
 * Turns resource names into files under a configurable folder and reads them as raw text or as
 * parsed object templates. Names are checked before a file path is built from them. Templates are
 * kept after the first read, while texts are read from disk again at each call.
 */
#include "platform/Resources.h"

#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateReader.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {
std::mutex gFolderMutex;
std::filesystem::path gFolder = "data";
std::function<void()> gUnloadListener;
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
    // The dot test also refuses "." and "..", which would name folders.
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
    // An empty file gives an empty string: inserting nothing sets the fail bit on text, but only
    // in is tested below.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool Resources::IsResourcePath(std::string_view path) {
    if (path.empty()) return false;
    while (true) {
        std::size_t slash = path.find('/');
        // For "UI/Match" this checks "UI", then "Match", where the missing slash makes substr take
        // the whole rest. "UI/" leaves an empty rest, which is refused.
        if (!IsPlainName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

GameObject* Resources::Load(std::string_view path) {
    static std::map<std::string, Handle<GameObject>, std::less<>> kept;
    auto it = kept.find(path);
    // An entry whose template has been destroyed tests false, so the file is read again and the
    // entry overwritten. Failures are not kept: a missing file is looked for, and logged, at each
    // call.
    if (it != kept.end() && it->second) return it->second.get();
    if (!IsResourcePath(path)) {
        Debug::LogError("Resources.Load: \"" + std::string(path) + "\" is not a resource path");
        return nullptr;
    }
    std::optional<std::string> text = ReadFile(DataFolder() / (std::string(path) + ".json"));
    if (!text) {
        Debug::LogError("Resources.Load: no resource \"" + std::string(path) + "\" in " + DataFolder().string());
        return nullptr;
    }
    std::string error;
    GameObject* made = TemplateReader::Parse(*text, error);
    if (!made) {
        Debug::LogError("Resources.Load: \"" + std::string(path) + "\" is not a template: " + error);
        return nullptr;
    }
    kept[std::string(path)] = made;
    return made;
}

void Resources::SetUnloadListener(std::function<void()> listener) { gUnloadListener = std::move(listener); }

AsyncOperation Resources::UnloadUnusedAssets() {
    if (gUnloadListener) gUnloadListener();
    AsyncOperation op;
    MainThreadQueue::Instance().Post([op]() mutable { op.Complete(); });
    return op;
}
