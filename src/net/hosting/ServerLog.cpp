/*
 * Every line is redacted and written under one mutex, which also guards the paths, the watcher and
 * the two streams. The mutex is not recursive, so the chat relay and the watcher are called with
 * it released; a watcher that logs does not deadlock. The private helpers redacted and write take
 * no lock and count on the caller holding it.
 */
#include "net/hosting/ServerLog.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace net::hosting {
namespace {

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

}  // namespace

ServerLog::ServerLog(std::shared_ptr<const ChatRelay> relay) : relay_(std::move(relay)) {}

void ServerLog::OpenForPort(const std::filesystem::path& dataFolder, int port) {
    // Info takes the mutex itself, so both calls stand outside the locked block. This line still
    // goes to the previous destination, which is standard output on the first call.
    Info("--- SetServerLog() CALLED! ----");
    const auto folder = dataFolder / "ServerLogs" / std::to_string(port);
    // The folder must exist first, because an ofstream creates the file but no directories.
    std::filesystem::create_directories(folder);
    {
        std::lock_guard lock(mutex_);
        logsPath_ = folder / "gameSessionLogs.txt";
        errorPath_ = folder / "gameSessionLogs_Error.txt";
        session_ = std::ofstream(logsPath_, std::ios::trunc);
        errors_ = std::ofstream(errorPath_, std::ios::trunc);
    }
    Info("---Setup log file " + utcNow() + "----");
}

void ServerLog::Redact(const std::string& identifier) {
    if (identifier.size() < 4) return;  // too short to find safely in a line
    std::lock_guard lock(mutex_);
    redactions_.insert(identifier);
}

std::string ServerLog::redacted(std::string text) const {
    for (const auto& secret : redactions_)
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
            text.replace(at, secret.size(), "[redacted]");
    return text;
}

void ServerLog::write(std::ostream& out, const std::string& line) {
    out << line << '\n';
    out.flush();
}

void ServerLog::SetLineWatcher(std::function<void(const std::string&)> watcher) {
    std::lock_guard lock(mutex_);
    watcher_ = std::move(watcher);
}

void ServerLog::Info(const std::string& message) {
    std::function<void(const std::string&)> watcher;
    std::string text;
    {
        std::lock_guard lock(mutex_);
        text = redacted(message);
        write(session_.is_open() ? static_cast<std::ostream&>(session_) : std::cout, utcNow() + ": " + text);
        // Copied so that the call below can run after the lock is gone, even if SetLineWatcher
        // replaces the function meanwhile.
        watcher = watcher_;
    }
    if (watcher) watcher(text);
}

void ServerLog::Error(const std::string& message) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        line = "ERROR: " + redacted(message);
    }
    // The line is built under a first lock and written under a second, so that a slow Post does
    // not hold up other threads that log.
    if (relay_) relay_->Post(line);
    std::function<void(const std::string&)> watcher;
    {
        std::lock_guard lock(mutex_);
        write(errors_.is_open() ? static_cast<std::ostream&>(errors_) : std::cerr, line);
        if (session_.is_open()) write(session_, utcNow() + ": " + line);
        watcher = watcher_;
    }
    if (watcher) watcher(line);
}

std::filesystem::path ServerLog::logsPath() const {
    std::lock_guard lock(mutex_);
    return logsPath_;
}

std::filesystem::path ServerLog::errorPath() const {
    std::lock_guard lock(mutex_);
    return errorPath_;
}

}  // namespace net::hosting
