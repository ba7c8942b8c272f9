#pragma once
// The real backend service (matchday-backend) as a test needs it: a process
// of its own on a free loopback port with a fresh database in a temporary
// folder, TLS files made for it by the project's script (a local CA and a
// certificate for localhost), a match-server key pair for signing
// server-role tokens in the test, and a record of every request it
// received. The constructor returns once the service answers; the destructor
// stops it, also when the test failed.
//
//   BackendProcess backend;
//   backend.baseAddress()   // "https://localhost:<port>/"
//   backend.caFile()        // the only CA a client should trust
//   backend.requests()      // what the service received, one JSON object each
//
// The record holds no credential: a signed token in it keeps its header and
// claims but not its signature (redactedToken), so a test compares what a
// client sent with the redacted form and reads claims with recordedClaims.
//
// The service is found next to the test's build folder
// (<build>/apps/matchday-backend) or at $MATCHDAY_BACKEND.
#include "platform/Base64.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef MATCHDAY_SOURCE_DIR
#define MATCHDAY_SOURCE_DIR TEST_DATA_DIR "/.."
#endif

class BackendProcess {
public:
    struct Options {
        bool allowTestAccounts = true;
        bool recordRequests = true;
        // Laid over the fixture's configuration, whose remote configuration
        // has "MatchTutorial" off unless this one sets it.
        nlohmann::json config = nlohmann::json::object();
    };

    BackendProcess() : BackendProcess(Options{}) {}
    explicit BackendProcess(Options options) : options_(std::move(options)) {
        // A test talking TLS to the backend writes through OpenSSL, which
        // raises SIGPIPE when the backend has just closed a kept-alive
        // connection; the write's error is what the test should see.
        std::signal(SIGPIPE, SIG_IGN);
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("matchday_backend_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
        makeKeys();
        writeConfig();
        start();
    }
    ~BackendProcess() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    int port() const { return port_; }
    // The service's process id (for pausing it with SIGSTOP in a time-out test), -1 when stopped.
    pid_t pid() const { return pid_; }
    std::string baseAddress() const { return "https://localhost:" + std::to_string(port_) + "/"; }
    std::filesystem::path caFile() const { return folder_ / "tls" / "ca.pem"; }
    std::filesystem::path folder() const { return folder_; }
    std::filesystem::path databaseFile() const { return folder_ / "data" / "backend.sqlite"; }
    std::filesystem::path requestRecordFile() const { return folder_ / "requests.jsonl"; }
    // The match server's signing key (PEM), which only tests and the match server hold.
    std::string matchServerPrivateKey() const { return readFile(folder_ / "match-server.key"); }
    // What the service wrote to its standard output and error.
    std::string output() const { return readFile(folder_ / "output.txt"); }

    // Every request received so far, in order: "method", "target", "headers"
    // ([name, value] pairs), "body" and "bodyBase64".
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> all;
        std::ifstream in(requestRecordFile());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) all.push_back(nlohmann::json::parse(line));
        return all;
    }
    // The last request received on this path ("/RetrieveUserData"), or null.
    nlohmann::json lastRequest(const std::string& path) const {
        nlohmann::json found;
        for (auto& request : requests()) {
            const std::string target = request.value("target", std::string());
            if (target == path || target.rfind(path + "?", 0) == 0) found = request;
        }
        return found;
    }

    // A token as the request record keeps it.
    static std::string redactedToken(const std::string& token) {
        const auto first = token.find('.'), last = token.rfind('.');
        if (first == std::string::npos || first == last) return "redacted";
        return token.substr(0, last) + ".redacted";
    }
    // The claims of a recorded signed token (or "Bearer " and one), or null.
    static nlohmann::json recordedClaims(std::string token) {
        if (token.rfind("Bearer ", 0) == 0) token = token.substr(7);
        const auto first = token.find('.'), last = token.rfind('.');
        if (first == std::string::npos || first == last) return nullptr;
        std::string part = token.substr(first + 1, last - first - 1);
        for (char& c : part) c = c == '-' ? '+' : c == '_' ? '/' : c;
        while (part.size() % 4) part += '=';
        try {
            const auto bytes = Base64::Decode(part);
            return nlohmann::json::parse(std::string(bytes.begin(), bytes.end()), nullptr, false);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Stops the service and starts it again on the same data (a new port).
    void restart() {
        stop();
        start();
    }

    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::kill(pid_, SIGCONT); // a paused service stops at once too
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        // A service that did not stop cleanly (a sanitizer report, a crash) shows what it wrote.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::cerr << "BackendProcess: the backend ended with status " << status << ":\n" << output() << std::endl;
    }

    bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }

private:
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("BackendProcess: failed: " + command);
    }

    static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

    static std::filesystem::path executable() {
        if (const char* given = std::getenv("MATCHDAY_BACKEND")) return given;
        std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path();
        for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::exists(dir / "apps" / "matchday-backend")) return dir / "apps" / "matchday-backend";
        throw std::runtime_error("BackendProcess: no apps/matchday-backend in the build folders above the test "
                                 "(build the target matchday-backend, or set MATCHDAY_BACKEND)");
    }

    void makeKeys() {
        run(quoted(std::filesystem::path(MATCHDAY_SOURCE_DIR) / "apps" / "backend" / "make-dev-certs.sh") + " " +
            quoted(folder_ / "tls"));
        run("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + quoted(folder_ / "match-server.key") +
            " 2>/dev/null && openssl pkey -in " + quoted(folder_ / "match-server.key") + " -pubout -out " +
            quoted(folder_ / "match-server.pub.pem") + " 2>/dev/null");
    }

    void writeConfig() {
        nlohmann::json config = {{"host", "127.0.0.1"},
                                 {"port", 0},
                                 {"dataFolder", (folder_ / "data").string()},
                                 {"certificate", (folder_ / "tls" / "server.pem").string()},
                                 {"privateKey", (folder_ / "tls" / "server.key").string()},
                                 {"matchServerPublicKey", (folder_ / "match-server.pub.pem").string()},
                                 {"allowTestAccounts", options_.allowTestAccounts},
                                 {"threads", 16}};
        if (options_.recordRequests) config["recordRequests"] = requestRecordFile().string();
        config.update(options_.config);
        // A test's new users skip the tutorial match unless the test turns it on.
        if (!config.contains("remoteConfig")) config["remoteConfig"] = nlohmann::json::object();
        if (!config["remoteConfig"].contains("MatchTutorial")) config["remoteConfig"]["MatchTutorial"] = "false";
        std::ofstream(folder_ / "config.json") << config.dump(2);
    }

    void start() {
        const std::filesystem::path program = executable();
        const std::string outputFile = (folder_ / "output.txt").string();
        const std::string configFile = (folder_ / "config.json").string();
        std::error_code ignored;
        std::filesystem::remove(outputFile, ignored);
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("BackendProcess: cannot fork");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive the test
            if (::getppid() != parent) ::_exit(1);
            const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execl(program.c_str(), program.c_str(), "--config", configFile.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const std::regex listening(R"(listening on https://[^:]+:([0-9]+)/)");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            std::smatch found;
            const std::string text = output();
            if (std::regex_search(text, found, listening)) {
                port_ = std::stoi(found[1]);
                if (answers()) return;
            }
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("BackendProcess: the backend stopped at start: " + output());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        stop();
        throw std::runtime_error("BackendProcess: the backend did not start in 30 s: " + output());
    }

    bool answers() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    Options options_;
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};
