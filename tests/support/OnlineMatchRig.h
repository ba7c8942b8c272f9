#pragma once
// Everything an online match needs, each a real process on loopback: the
// backend (pairing through the fleet), the fleet (starting match servers
// that post to that backend with the server's key and check users with the
// backend's public identity key), and headless match clients started and
// stopped by the test.
#include "support/BackendProcess.h"
#include "support/FileText.h"
#include "support/FleetProcess.h"

#include <filesystem>
#include <memory>
#include <system_error>

class OnlineMatchRig {
public:
    // `backendConfig` is laid over the backend's configuration, `serverConfig`
    // over the match servers'; the fleet runs at most `maxServers` at once.
    explicit OnlineMatchRig(const nlohmann::json& backendConfig = nlohmann::json::object(),
                            const nlohmann::json& serverConfig = nlohmann::json::object(), int maxServers = 16) {
        fleet_ = std::make_unique<FleetProcess>(FleetProcess::Options{.warm = 0,
                                                                      .lifespanSeconds = 600,
                                                                      .healthTimeoutSeconds = 5,
                                                                      .sessionTimeoutSeconds = 60,
                                                                      .maxServers = maxServers,
                                                                      .serverConfig = serverConfigFile()});
        BackendProcess::Options options;
        options.config = {{"fleetAddress", fleet_->address()}, {"remoteConfig", {{"MatchTime", "1.0"}}}};
        options.config.update(backendConfig);
        backend_ = std::make_unique<BackendProcess>(options);
        const auto identityPublic = backend_->folder() / "identity.pub.pem";
        if (std::system(("openssl pkey -in '" + (backend_->folder() / "data" / "keys" / "identity.pem").string() +
                         "' -pubout -out '" + identityPublic.string() + "' 2>/dev/null")
                            .c_str()) != 0)
            throw std::runtime_error("OnlineMatchRig: cannot read the backend's identity key");
        nlohmann::json server{{"backendAddress", backend_->baseAddress()},
                              {"backendCaFile", backend_->caFile().string()},
                              {"signingKeyFile", (backend_->folder() / "match-server.key").string()},
                              {"identityPublicKeyFile", identityPublic.string()},
                              {"matchTime", 1.0},
                              {"backendTimeoutMs", 5000}};
        server.update(serverConfig);
        std::ofstream(serverConfigFile()) << server.dump(2);
    }

    // The processes end first; then the folder with the server's settings goes
    // too, so runs leave nothing behind in the temporary folder.
    ~OnlineMatchRig() {
        backend_.reset();
        fleet_.reset();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    OnlineMatchRig(const OnlineMatchRig&) = delete;
    OnlineMatchRig& operator=(const OnlineMatchRig&) = delete;

    BackendProcess& backend() { return *backend_; }
    FleetProcess& fleet() { return *fleet_; }
    std::filesystem::path folder() const { return folder_; }

    // A headless client; its files are named after `name` in the rig's folder.
    std::unique_ptr<ProgramProcess> client(const std::string& name, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args{"--backend", backend_->baseAddress(), "--ca", backend_->caFile().string(),
                                      "--identity", (folder_ / (name + ".identity.json")).string(), "--session",
                                      (folder_ / (name + ".session.json")).string(), "--out",
                                      (folder_ / (name + ".states")).string(), "--result",
                                      (folder_ / (name + ".result.json")).string(), "--club", "FC " + name};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<ProgramProcess>("match-client", args, folder_ / (name + ".out"));
    }
    std::vector<std::vector<std::uint8_t>> received(const std::string& name) const {
        return readRecord(folder_ / (name + ".states"));
    }
    nlohmann::json result(const std::string& name) const {
        return nlohmann::json::parse(FileText(folder_ / (name + ".result.json")), nullptr, false);
    }
    // What the match server sent (the first server the fleet started).
    std::vector<std::vector<std::uint8_t>> serverSent(const std::string& serverId = "gs-1") const {
        return readRecord(fleet_->dataFolder() / "ServerRecords" / (serverId + ".bin"));
    }
    std::string serverLog(int port) const {
        return FileText(fleet_->dataFolder() / "ServerLogs" / std::to_string(port) / "gameSessionLogs.txt");
    }

    static std::vector<std::vector<std::uint8_t>> readRecord(const std::filesystem::path& file) {
        std::vector<std::vector<std::uint8_t>> messages;
        std::ifstream in(file, std::ios::binary);
        std::uint32_t size = 0;
        while (in.read(reinterpret_cast<char*>(&size), sizeof size)) {
            std::vector<std::uint8_t> message(size);
            if (!in.read(reinterpret_cast<char*>(message.data()), size)) break;
            messages.push_back(std::move(message));
        }
        return messages;
    }

private:
    std::filesystem::path serverConfigFile() {
        if (folder_.empty()) {
            static std::atomic<int> counter{0};
            folder_ = std::filesystem::temp_directory_path() /
                      ("matchday_online_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
        }
        return folder_ / "server-config.json";
    }

    std::filesystem::path folder_;
    std::unique_ptr<FleetProcess> fleet_;
    std::unique_ptr<BackendProcess> backend_;
};
