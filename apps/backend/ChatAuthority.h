#pragma once
// The backend's authority over the clan chat server: the operator, system
// account and clan account keys (made on first start, kept owner-only in
// the data folder), the chat server's configuration that trusts them, and
// the credentials it grants: a member's, valid for his own clan's subjects
// only and for a limited time, and the backend's own, which alone may
// publish the clan's events and friendlies and create its streams.
#include "clans/credentials/ChatCredential.h"
#include "clans/credentials/NKey.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace backend {

class ChatAuthority {
public:
    // Loads the keys from the folder, making those that are missing.
    explicit ChatAuthority(const std::filesystem::path& keyFolder);

    // The chat server's configuration: it listens on host:port, trusts this
    // operator and the clan account, and keeps its streams in storeFolder.
    std::string ServerConfiguration(const std::string& host, int port, const std::filesystem::path& storeFolder,
                                    std::int64_t nowSeconds) const;

    // A member's credential for his clan, expiring lifetimeSeconds from now.
    clans::ChatCredential GrantMember(std::int64_t clanId, const std::string& uid, std::int64_t nowSeconds,
                                      std::int64_t lifetimeSeconds) const;
    // The backend's own credential: every subject of the clan account.
    clans::ChatCredential GrantService(std::int64_t nowSeconds) const;

    const std::string& accountPublicKey() const { return account_.publicKey(); }

private:
    clans::NKey operator_;
    clans::NKey system_;
    clans::NKey account_;
};

} // namespace backend
