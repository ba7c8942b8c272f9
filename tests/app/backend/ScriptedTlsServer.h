/*
 * Construction does all the work: it picks a port, writes the whole HTTP reply to a file in the
 * backend's folder, forks a child that becomes the TLS server with that file as its standard
 * input, and returns once the port is listening. The destructor ends the child and collects it. A
 * test has to build the object before it can configure the client, since baseAddress() holds the
 * chosen port, and must keep it in scope until the reply has arrived. One object serves one
 * connection, so each further reply needs another object.
 */
#pragma once
// A one-shot HTTPS server process for replies the real backend never gives
// (a body that is not JSON, a bare 500): the system's TLS tool serving the
// backend fixture's localhost certificate on a free loopback port, which
// answers its first connection with the scripted bytes and exits.
#include "support/BackendProcess.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

class ScriptedTlsServer {
public:
    ScriptedTlsServer(const BackendProcess& backend, int status, const std::string& reason, const std::string& body) {
        port_ = freePort();
        reply_ = backend.folder() / ("scripted-" + std::to_string(port_) + ".txt");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the child opens it. Content-Length comes from the body's size in bytes, so an
        // empty body gives a well-formed reply of length 0.
        std::ofstream(reply_, std::ios::binary) << "HTTP/1.1 " << status << " " << reason
                                                << "\r\nContent-Type: application/json\r\nContent-Length: "
                                                << body.size() << "\r\nConnection: close\r\n\r\n"
                                                << body;
        const std::string cert = (backend.folder() / "tls" / "server.pem").string();
        const std::string key = (backend.folder() / "tls" / "server.key").string();
        const std::string accept = "127.0.0.1:" + std::to_string(port_);
        pid_ = ::fork();
        // s_server sends its standard input to the client that connects. _exit is reached only
        // when exec fails, and ends the child without running the test program's exit handlers a
        // second time.
        if (pid_ == 0) {
            const int in = ::open(reply_.c_str(), O_RDONLY);
            const int out = ::open("/dev/null", O_WRONLY);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execlp("openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert", cert.c_str(), "-key",
                     key.c_str(), "-naccept", "1", "-quiet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // If the tool cannot run, the port never opens, and this limit turns an endless wait into
        // an exception.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!listening(port_)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("scripted TLS server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A child that has already exited keeps its process ID until waitpid, so the signal cannot
    // reach another process.
    ~ScriptedTlsServer() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and wait for the same child twice.
    ScriptedTlsServer(const ScriptedTlsServer&) = delete;
    ScriptedTlsServer& operator=(const ScriptedTlsServer&) = delete;

    std::string baseAddress() const { return "https://localhost:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }

private:
    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, which makes bind choose a free one; getsockname then reads it back.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }
    // Whether a socket listens on the loopback port (without connecting,
    // which would use up the one connection).
    static bool listening(int port) {
        std::ifstream tcp("/proc/net/tcp");
        std::string line;
        char wanted[16];
        // The table writes ports as four upper-case hex digits after a colon, so 8080 is looked
        // for as ":1F90". State 0A means listening, and the heading line fails that test.
        std::snprintf(wanted, sizeof wanted, ":%04X", port);
        while (std::getline(tcp, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            if (local.size() > 5 && local.substr(local.size() - 5) == wanted && state == "0A") return true;
        }
        return false;
    }

    int port_ = 0;
    pid_t pid_ = -1;
    std::filesystem::path reply_;
};
