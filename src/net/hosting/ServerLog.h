#pragma once
// The match server's log: before the port is known (and always on a local
// server) lines go to standard output; once a port is chosen each line goes
// to "<data folder>/ServerLogs/<port>/gameSessionLogs.txt", created or
// truncated, so that servers side by side keep apart. An error line is
// "ERROR: " + the message, relayed to chat and written to the error log
// "gameSessionLogs_Error.txt" beside it. Information lines carry the UTC
// date and time. Registered identifiers (player sessions, user ids) are
// replaced in every line before it is written or relayed.
#include "net/hosting/ChatRelay.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace net::hosting {

class ServerLog {
public:
    explicit ServerLog(std::shared_ptr<const ChatRelay> relay = nullptr);

    // Moves the log into the port's folder (created when missing), truncating both files.
    void OpenForPort(const std::filesystem::path& dataFolder, int port);

    void Info(const std::string& message);
    void Error(const std::string& message);

    // Identifiers never written in the clear from now on.
    void Redact(const std::string& identifier);
    // Each line as written (redacted), on the thread that wrote it; set
    // once, before lines from other threads come.
    void SetLineWatcher(std::function<void(const std::string&)> watcher);

    std::filesystem::path logsPath() const;
    std::filesystem::path errorPath() const;

private:
    std::string redacted(std::string text) const;
    void write(std::ostream& out, const std::string& line);

    std::shared_ptr<const ChatRelay> relay_;
    mutable std::mutex mutex_;
    std::set<std::string> redactions_;
    std::function<void(const std::string&)> watcher_;
    std::filesystem::path logsPath_, errorPath_;
    std::ofstream session_, errors_;
};

}  // namespace net::hosting
