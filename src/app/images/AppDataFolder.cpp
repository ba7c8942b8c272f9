/*
 * Keeps one process-wide path behind a mutex; Get returns a copy, so no caller holds a reference
 * into it after the lock is released.
 */
#include "app/images/AppDataFolder.h"

#include <mutex>

namespace {
std::mutex& guard() {
    static std::mutex m;
    return m;
}
std::filesystem::path& folder() {
    static std::filesystem::path f = "userdata";
    return f;
}
}  // namespace

void AppDataFolder::Set(std::filesystem::path f) {
    std::lock_guard lock(guard());
    folder() = std::move(f);
}

std::filesystem::path AppDataFolder::Get() {
    std::lock_guard lock(guard());
    return folder();
}
