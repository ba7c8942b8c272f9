/*
 * One process-wide store sits behind a mutex, and callers share its ownership, so a store replaced
 * by Install lives until its last user lets go.
 */
#include "platform/Preferences.h"

#include "platform/SqlitePreferenceStore.h"

#include <mutex>

namespace {
std::mutex gMutex;
std::shared_ptr<PreferenceStore> gStore;
}  // namespace

void Preferences::Install(std::shared_ptr<PreferenceStore> store) {
    std::lock_guard<std::mutex> lock(gMutex);
    gStore = std::move(store);
}

void Preferences::UseFile(const std::filesystem::path& file) {
    Install(std::make_shared<SqlitePreferenceStore>(file));
}

std::shared_ptr<PreferenceStore> Preferences::Store() {
    std::lock_guard<std::mutex> lock(gMutex);
    // Created under the lock, so racing first callers get the same store.
    if (!gStore) gStore = std::make_shared<SqlitePreferenceStore>(":memory:");
    return gStore;
}
