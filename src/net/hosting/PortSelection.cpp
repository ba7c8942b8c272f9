/*
 * Finds a port by opening a real listener on each candidate in turn, and hands the open socket to
 * a move-only PortHold that closes it on Release or destruction.
 */
#include "net/hosting/PortSelection.h"

#include <netinet/in.h>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace net::hosting {

PortHold::PortHold(PortHold&& other) noexcept
    : port_(std::exchange(other.port_, -1)), socket_(std::exchange(other.socket_, -1)) {}

PortHold& PortHold::operator=(PortHold&& other) noexcept {
    // Without this test a self-move would close the socket it is meant to keep.
    if (this != &other) {
        Release();
        port_ = std::exchange(other.port_, -1);
        socket_ = std::exchange(other.socket_, -1);
    }
    return *this;
}

PortHold::~PortHold() { Release(); }

void PortHold::Release() {
    if (socket_ >= 0) ::close(socket_);
    // The -1 makes a second Release, or the destructor after it, do nothing; port_ keeps its
    // number.
    socket_ = -1;
}

std::optional<PortHold> SelectServerPort(int first, int last) {
    for (int port = first; port <= last; ++port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) continue;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0)
            return PortHold(port, fd);
        ::close(fd);
    }
    return std::nullopt;
}

}  // namespace net::hosting
