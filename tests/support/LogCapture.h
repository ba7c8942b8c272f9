#pragma once
// Log collectors for tests. While one lives, the lines the runtime logs on
// the calling thread go to it instead of stderr (the log's sink is per
// thread); stderr has them again once it is gone.
#include "platform/Debug.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Drops every line: for tests whose engine logs on paths they do not look at.
class QuietLog {
public:
    QuietLog() {
        Debug::SetSink([](Debug::Level, std::string_view) {});
    }
    ~QuietLog() { Debug::SetSink({}); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// Keeps the lines of every level, or of one level only (the others are
// dropped), in the order they were logged.
class LogLines {
public:
    LogLines() : LogLines(std::nullopt) {}
    explicit LogLines(Debug::Level level) : LogLines(std::optional<Debug::Level>(level)) {}
    ~LogLines() { Debug::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

    // Whether any kept line holds the text.
    bool mentions(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // How many kept lines are exactly this one.
    std::size_t count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

private:
    explicit LogLines(std::optional<Debug::Level> level) {
        Debug::SetSink([this, level](Debug::Level at, std::string_view line) {
            if (!level || at == *level) lines.emplace_back(line);
        });
    }
};

// Keeps the error lines.
class ErrorLog : public LogLines {
public:
    ErrorLog() : LogLines(Debug::Level::Error) {}
};
