/*
 * Keeps one JSON document for one match at file_: Save replaces it whole, Load hands it back only
 * to the uid it was saved under, and Forget deletes it. An empty path turns all three into no-ops.
 * Load calls Forget itself when the uid, address or port is missing, but leaves another user's
 * file in place.
 */
#include "SavedOnlineMatch.h"

#include "platform/Debug.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

using nlohmann::json;

void SavedOnlineMatch::Save(const std::string& uid, const QuillonSpace::ConnectionInfoData& server,
                            bool friendly) const {
    if (file_.empty()) return;
    const std::string text = json{{"uid", uid},
                                  {"ipAddress", server.ipAdress},
                                  {"port", server.port},
                                  {"playerSessionId", server.playerSessionId},
                                  {"gameSessionId", server.gameSessionId},
                                  {"friendly", friendly}}
                                 .dump(2);
    // Written aside and moved into place, so that a game stopped while
    // writing leaves the old file or the new one, never half of one.
    const std::string temporary = file_.string() + ".new";
    // The mode lets only the owner read a newly created file, and O_TRUNC clears what an
    // interrupted save may have left under the temporary name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A short write counts as a failure, because a truncated document must not be moved into
    // place.
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        // The contents must be on disk before the rename points the real name at them. fsync
        // stands first in the condition, so it runs even after a failed write.
        written = ::fsync(fd) == 0 && written;
        ::close(fd);
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, file_, error);
    // After a failure the previous file_ is still there as it was; only the temporary goes.
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        Debug::LogError("SavedOnlineMatch: cannot write " + file_.string() +
                        "; a game started again will not rejoin this match");
    }
}

std::optional<QuillonSpace::ConnectionInfoData> SavedOnlineMatch::Load(const std::string& uid, bool* friendly) const {
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error)) return std::nullopt;
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, empty or malformed text gives a discarded value, which is not an
    // object, so every field below reads as an empty string.
    const json saved = json::parse(text.str(), nullptr, false);
    const auto field = [&saved](const char* key) {
        // The key is checked before saved[key], since reading a missing key of a const json is
        // undefined.
        return saved.is_object() && saved.contains(key) && saved[key].is_string() ? saved[key].get<std::string>()
                                                                                  : std::string();
    };
    QuillonSpace::ConnectionInfoData server{field("ipAddress"), field("port"), field("playerSessionId"),
                                            field("gameSessionId")};
    // The session ids are not required here: empty ones are passed on to the caller.
    if (field("uid").empty() || server.ipAdress.empty() || server.port.empty()) {
        Debug::LogError("SavedOnlineMatch: " + file_.string() + " does not read; no match is rejoined");
        Forget();
        return std::nullopt;
    }
    // Another user's match (the device signed in as someone else) is not this one's.
    if (field("uid") != uid) return std::nullopt;
    // A file saved before the flag was kept is a division match's.
    if (friendly) *friendly = saved.contains("friendly") && saved["friendly"].is_boolean() && saved["friendly"].get<bool>();
    return server;
}

void SavedOnlineMatch::Forget() const {
    std::error_code error;
    if (!file_.empty()) std::filesystem::remove(file_, error);
}

}  // namespace game
