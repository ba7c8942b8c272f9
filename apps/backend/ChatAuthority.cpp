/*
 * Loads or makes three signing keys and turns them into the chat server's configuration and into
 * credentials for its clients. The keys are settled once, at construction; afterwards they are
 * only read, so the methods are const and need no order among themselves. Trust runs down a chain:
 * the operator key signs the account tokens written into the configuration, and the clan account
 * key signs the user tokens. The server can therefore accept a user it was never told about.
 */
#include "ChatAuthority.h"

#include "clans/credentials/ChatJwt.h"
#include "clans/credentials/ChatSubjects.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend {
namespace {

namespace fs = std::filesystem;

// The key kept in the folder under the name, made (owner-readable only)
// when it is not there yet.
clans::NKey StoredKey(const fs::path& folder, const std::string& name, clans::NKeyRole role) {
    const fs::path file = folder / (name + ".nkey");
    if (fs::exists(file)) {
        std::ifstream in(file);
        std::string seed;
        std::getline(in, seed);
        clans::NKey key = clans::NKey::FromSeed(seed);
        // Swapped key files stop the start here, before an account key could be taken for the
        // operator's and sign tokens the server would reject.
        if (key.role() != role) throw std::runtime_error(file.string() + " holds a key of another role");
        return key;
    }
    fs::create_directories(folder);
    clans::NKey key = clans::NKey::Generate(role);
    {
        // The file is first made empty and closed, then narrowed to its owner, and only then gets
        // the seed, so the seed never stands in a file with default permissions.
        std::ofstream out(file, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    std::ofstream out(file, std::ios::trunc);
    out << key.seed() << "\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return key;
}

// Wraps the text in double quotes and puts a backslash before each quote or backslash in it, so
// C:\data is written as "C:\\data".
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

ChatAuthority::ChatAuthority(const fs::path& keyFolder)
    : operator_(StoredKey(keyFolder, "chat-operator", clans::NKeyRole::Operator)),
      system_(StoredKey(keyFolder, "chat-system", clans::NKeyRole::Account)),
      account_(StoredKey(keyFolder, "chat-clans", clans::NKeyRole::Account)) {}

std::string ChatAuthority::ServerConfiguration(const std::string& host, int port, const fs::path& storeFolder,
                                               std::int64_t nowSeconds) const {
    const std::string operatorToken = clans::SignChatClaims(
        operator_, clans::OperatorClaims(operator_, "matchday", system_.publicKey()), nowSeconds);
    const std::string systemToken =
        clans::SignChatClaims(operator_, clans::AccountClaims(system_.publicKey(), "SYS", false), nowSeconds);
    const std::string clansToken =
        clans::SignChatClaims(operator_, clans::AccountClaims(account_.publicKey(), "CLANS", true), nowSeconds);
    std::ostringstream conf;
    // The MEMORY resolver knows only the accounts preloaded here, so a new account key needs a new
    // configuration. The limits are bytes: 64 KiB a message, 64 MiB of streams in memory, 1 GiB on
    // disk.
    conf << "# The clan chat server of the local backend (written by matchday-backend).\n"
         << "host: " << Quoted(host) << "\n"
         << "port: " << port << "\n"
         << "server_name: matchday_chat\n"
         << "max_payload: 65536\n"
         << "operator: " << operatorToken << "\n"
         << "system_account: " << system_.publicKey() << "\n"
         << "resolver: MEMORY\n"
         << "resolver_preload: {\n"
         << "  " << system_.publicKey() << ": " << systemToken << "\n"
         << "  " << account_.publicKey() << ": " << clansToken << "\n"
         << "}\n"
         << "jetstream: {\n"
         << "  store_dir: " << Quoted(storeFolder.string()) << "\n"
         << "  max_memory_store: 67108864\n"
         << "  max_file_store: 1073741824\n"
         << "}\n";
    return conf.str();
}

clans::ChatCredential ChatAuthority::GrantMember(std::int64_t clanId, const std::string& uid, std::int64_t nowSeconds,
                                                 std::int64_t lifetimeSeconds) const {
    const clans::ChatSubjects subjects(clanId, uid);
    // A fresh key for each grant; its seed leaves only in the returned credential and is not kept
    // here. Granted at second 1000 for 3600 seconds, the credential expires at 4600.
    const clans::NKey user = clans::NKey::Generate(clans::NKeyRole::User);
    clans::ChatUserRights rights;
    rights.name = subjects.chatId();
    rights.publish = subjects.memberPublishRights();
    rights.subscribe = subjects.memberSubscribeRights();
    rights.expiresAtSeconds = nowSeconds + lifetimeSeconds;
    return {clans::SignChatClaims(account_, clans::UserClaims(user.publicKey(), rights), nowSeconds), user.seed()};
}

clans::ChatCredential ChatAuthority::GrantService(std::int64_t nowSeconds) const {
    const clans::NKey user = clans::NKey::Generate(clans::NKeyRole::User);
    clans::ChatUserRights rights;
    rights.name = "matchday-backend";
    // The wildcard ">" matches every subject of the account. expiresAtSeconds keeps its default
    // here, unlike in a member's grant.
    rights.publish = {">"};
    rights.subscribe = {">"};
    return {clans::SignChatClaims(account_, clans::UserClaims(user.publicKey(), rights), nowSeconds), user.seed()};
}

} // namespace backend
