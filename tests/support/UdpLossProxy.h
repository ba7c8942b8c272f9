#pragma once
// A UDP relay on loopback that stands between one client and a server and
// treats their datagrams as a poor network would: it loses some, sends some
// twice and holds some back behind the next one (a reordering), each with
// its own share, drawn from a seeded generator. The harm is bounded: at
// most `maxFaults` faults, and none after `faultSeconds` from the first
// datagram, so the connection always comes through in the end. Datagrams
// that come before the server's port is known are lost (the client sends
// them again).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

class UdpLossProxy {
public:
    struct Faults {
        double drop = 0.0, repeat = 0.0, reorder = 0.0;  // shares of the datagrams, each way
        int maxFaults = 1000;
        double faultSeconds = 60.0;
        std::uint32_t seed = 1;
    };

    explicit UdpLossProxy(Faults faults) : faults_(faults), random_(faults.seed) {
        front_ = bound(0);
        back_ = bound(0);
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(front_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~UdpLossProxy() {
        stop_ = true;
        thread_.join();
        ::close(front_);
        ::close(back_);
    }
    UdpLossProxy(const UdpLossProxy&) = delete;
    UdpLossProxy& operator=(const UdpLossProxy&) = delete;

    // The port the client sends to.
    std::uint16_t port() const { return port_; }
    // Where the server listens; until set, what the client sends is lost.
    void forwardTo(std::uint16_t serverPort) { server_ = serverPort; }
    int dropped() const { return dropped_; }
    int repeated() const { return repeated_; }
    int reordered() const { return reordered_; }
    int forwarded() const { return forwarded_; }

private:
    static int bound(std::uint16_t port) {
        const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (s < 0) throw std::runtime_error("UdpLossProxy: no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("UdpLossProxy: cannot bind");
        return s;
    }

    struct Held {
        std::vector<std::uint8_t> bytes;
        bool toServer;
    };

    void send(const std::vector<std::uint8_t>& bytes, bool toServer) {
        if (toServer) {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(server_);
            ::sendto(back_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        } else if (client_) {
            ::sendto(front_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&*client_),
                     sizeof *client_);
        }
        ++forwarded_;
    }

    // One datagram on its way, with at most one fault.
    void pass(std::vector<std::uint8_t> bytes, bool toServer) {
        const auto now = std::chrono::steady_clock::now();
        if (!firstAt_) firstAt_ = now;
        const bool mayHarm = faults_used_ < faults_.maxFaults &&
                             std::chrono::duration<double>(now - *firstAt_).count() < faults_.faultSeconds;
        const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        std::optional<Held> release;
        if (held_ && held_->toServer == toServer) {
            release = std::move(held_);
            held_.reset();
        }
        if (mayHarm && roll < faults_.drop) {
            ++dropped_, ++faults_used_;
        } else if (mayHarm && roll < faults_.drop + faults_.repeat) {
            send(bytes, toServer);
            send(bytes, toServer);
            ++repeated_, ++faults_used_;
        } else if (mayHarm && !held_ && !release && roll < faults_.drop + faults_.repeat + faults_.reorder) {
            held_ = Held{std::move(bytes), toServer};
            heldAt_ = now;
            ++reordered_, ++faults_used_;
        } else {
            send(bytes, toServer);
        }
        if (release) send(release->bytes, release->toServer);
    }

    void run() {
        std::vector<std::uint8_t> buffer(65536);
        while (!stop_) {
            pollfd fds[2] = {{front_, POLLIN, 0}, {back_, POLLIN, 0}};
            ::poll(fds, 2, 10);
            // A datagram held back goes at the latest 50 ms later.
            if (held_ && std::chrono::steady_clock::now() - heldAt_ > std::chrono::milliseconds(50)) {
                send(held_->bytes, held_->toServer);
                held_.reset();
            }
            if (fds[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const auto n = ::recvfrom(front_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                          &length);
                if (n > 0 && server_ != 0) {
                    client_ = from;
                    pass({buffer.begin(), buffer.begin() + n}, true);
                }
            }
            if (fds[1].revents & POLLIN) {
                const auto n = ::recv(back_, buffer.data(), buffer.size(), 0);
                if (n > 0) pass({buffer.begin(), buffer.begin() + n}, false);
            }
        }
    }

    Faults faults_;
    std::mt19937 random_;
    int front_ = -1, back_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<std::uint16_t> server_{0};
    std::optional<sockaddr_in> client_;
    std::optional<Held> held_;
    std::chrono::steady_clock::time_point heldAt_;
    std::optional<std::chrono::steady_clock::time_point> firstAt_;
    std::atomic<int> dropped_{0}, repeated_{0}, reordered_{0}, forwarded_{0};
    int faults_used_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
