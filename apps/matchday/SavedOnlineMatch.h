#pragma once
// The online match the game is in, kept in the game's data folder from the
// moment the server is found until the match is over, so that a game
// started again during it (closed, killed, a phone restarted) rejoins that
// match as the same user instead of searching a new one. The file holds the
// user, the server's address and port, the player session, the game
// session and whether the match is a clan friendly; only its owner can read
// it.
#include "net/client/ConnectionInfoData.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class SavedOnlineMatch {
public:
    explicit SavedOnlineMatch(std::filesystem::path file) : file_(std::move(file)) {}

    void Save(const std::string& uid, const QuillonSpace::ConnectionInfoData& server, bool friendly = false) const;
    // The match saved for this user; none when there is none, when it is
    // another user's, or when the file does not read (then it goes, with an
    // error line). `friendly`, when given, says whether it is a clan friendly.
    std::optional<QuillonSpace::ConnectionInfoData> Load(const std::string& uid, bool* friendly = nullptr) const;
    void Forget() const;
    bool empty() const { return file_.empty(); }

private:
    std::filesystem::path file_;
};

}  // namespace game
