#include "platform/Debug.h"

#include <cstdio>
#include <mutex>

namespace {
thread_local Debug::Sink tSink;
thread_local long tErrors = 0;
std::mutex gStderrLock;
}

void Debug::Log(std::string_view message) { Write(Level::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(Level::Warning, message); }
void Debug::LogError(std::string_view message) {
    ++tErrors;
    Write(Level::Error, message);
}

void Debug::SetSink(Sink sink) { tSink = std::move(sink); }
long Debug::ErrorCount() { return tErrors; }

void Debug::Write(Level level, std::string_view message) {
    if (tSink) {
        tSink(level, message);
        return;
    }
    std::lock_guard<std::mutex> lock(gStderrLock);
    const char* tag = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}
