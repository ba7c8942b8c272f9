/*
 * Holds the system language as one process-wide string under a mutex, handing each reader a copy,
 * and asks uname for the machine name at every call.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>

#include <mutex>

namespace {
std::mutex gMutex;
std::string gLanguage = "Unknown";
}  // namespace

std::string SystemInfo::SystemLanguage() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gLanguage;
}

void SystemInfo::SetSystemLanguage(std::string language) {
    std::lock_guard<std::mutex> lock(gMutex);
    gLanguage = std::move(language);
}

std::string SystemInfo::ProcessorArchitecture() {
    utsname name{};
    if (::uname(&name) != 0) return "Unknown";
    return name.machine;
}
