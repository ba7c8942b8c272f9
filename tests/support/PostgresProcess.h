#pragma once
// A PostgreSQL server as a test needs it: a fresh cluster made by initdb in
// a temporary folder, started by pg_ctl on a free loopback port (its socket
// in the same folder, trust authentication for the local user "postgres"),
// and stopped and removed in the destructor. Run as root, the server's own
// tools run as the system user "postgres", as the server refuses root.
//
//   PostgresProcess postgres;
//   postgres.connection()   // "host=127.0.0.1 port=<port> dbname=postgres user=postgres"
//
// The tools are found in the newest /usr/lib/postgresql/<version>/bin, or
// on the PATH.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class PostgresProcess {
public:
    PostgresProcess() {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("matchday_postgres_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        port_ = freePort();
        if (::geteuid() == 0) run("chown postgres '" + folder_.string() + "'");
        run(tool("initdb") + " -D '" + (folder_ / "data").string() + "' -U postgres -A trust -E UTF8 --no-sync > '" +
            (folder_ / "initdb.log").string() + "' 2>&1");
        run(tool("pg_ctl") + " -D '" + (folder_ / "data").string() + "' -l '" + (folder_ / "server.log").string() +
            "' -w -t 60 -o \"-p " + std::to_string(port_) + " -k '" + folder_.string() +
            "' -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200\" start > /dev/null");
        started_ = true;
    }
    ~PostgresProcess() {
        if (started_)
            std::system((tool("pg_ctl") + " -D '" + (folder_ / "data").string() + "' -m immediate -w stop > /dev/null 2>&1").c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PostgresProcess(const PostgresProcess&) = delete;
    PostgresProcess& operator=(const PostgresProcess&) = delete;

    int port() const { return port_; }
    std::string connection() const {
        return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=postgres user=postgres";
    }

private:
    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(s);
        return ntohs(address.sin_port);
    }

    static std::string binFolder() {
        std::filesystem::path best;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored))
            if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > best) best = entry.path();
        return best.empty() ? std::string() : (best / "bin").string() + "/";
    }

    std::string tool(const std::string& name) const {
        const std::string program = "'" + binFolder() + name + "'";
        return ::geteuid() == 0 ? "runuser -u postgres -- " + program : program;
    }

    static void run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("PostgresProcess: failed: " + command);
    }

    std::filesystem::path folder_;
    int port_ = 0;
    bool started_ = false;
};
