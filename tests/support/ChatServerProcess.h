#pragma once
// The clan chat server as a test needs it: Debian's nats-server (/usr/sbin) started on
// loopback with the configuration the backend wrote, stopped by its pid in
// the destructor. The backend is told the port before it starts (its
// "chatPort"), so the fixture picks a free one first.
//
//   const int port = ChatServerProcess::FreePort();
//   BackendProcess backend(options with {"chatPort", port});
//   ChatServerProcess chat(backend.folder() / "data" / "chat" / "chat.conf", backend.folder());
#include "support/ProgramProcess.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

class ChatServerProcess {
public:
    ChatServerProcess(const std::filesystem::path& configuration, const std::filesystem::path& folder)
        : process_("/usr/sbin/nats-server", {"-c", configuration.string()}, folder / "chat-server.txt") {
        process_.waitFor(std::regex("Server is ready"));
    }

    // A port nothing listens on at the moment of asking.
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("ChatServerProcess: no free port");
        const int port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    std::string output() const { return process_.output(); }
    pid_t pid() const { return process_.pid(); }

private:
    ProgramProcess process_;
};
