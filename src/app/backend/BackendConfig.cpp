/*
 * Keeps one process-wide configuration behind a mutex; reads and writes copy the whole struct, so
 * no caller sees it half changed.
 */
#include "app/backend/BackendConfig.h"

#include <mutex>

namespace GVX {

namespace {
std::mutex configMutex;
BackendConfig& current() {
    static BackendConfig config;
    return config;
}
}  // namespace

BackendConfig BackendConfig::Get() {
    std::lock_guard lock(configMutex);
    return current();
}

void BackendConfig::Set(const BackendConfig& config) {
    std::lock_guard lock(configMutex);
    current() = config;
}

}  // namespace GVX
