#include "platform/CommandLine.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace {
std::mutex gMutex;
std::optional<std::vector<std::string>> gArgs;

std::vector<std::string> fromSystem() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::string current;
    for (char c : all) {
        if (c == '\0') {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) args.push_back(std::move(current));
    return args;
}
}  // namespace

void CommandLine::Set(int argc, const char* const* argv) {
    std::lock_guard<std::mutex> lock(gMutex);
    gArgs.emplace(argv, argv + argc);
}

std::vector<std::string> CommandLine::Arguments() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gArgs) gArgs = fromSystem();
    return *gArgs;
}
