#pragma once
// The match connection's transport: one ENet host, either listening on a
// server's UDP port for its clients or connected as a client to one server.
// Every frame goes on channel 0, reliable and in order. Nothing runs on its
// own: the owner calls Service once per frame (or from a thread of its own),
// which sends what is queued and returns what arrived, never waiting longer
// than asked. One host belongs to one thread.
#include "net/transport/NetObject.h"
#include "net/transport/TransportEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace QuillonSpace {

class Transport {
public:
    struct Options {
        std::size_t maxConnections = 16;
        // A peer that answers nothing for this long is dropped; 0 keeps the
        // library's own limits (some seconds, growing with the round trip).
        std::uint32_t peerTimeoutMs = 0;
        // A larger frame is refused on receipt, and the connection that sent
        // it stalls and times out (only a broken or hostile peer sends one:
        // big arrays travel in chunks).
        std::size_t maxFrameBytes = 1u << 20;
    };

    // A server host on the address and UDP port ("" or "0.0.0.0" for every
    // address; port 0 for one the system picks). None, with an error line,
    // when the port cannot be had.
    static std::unique_ptr<Transport> Listen(const std::string& address, std::uint16_t port, Options options);
    static std::unique_ptr<Transport> Listen(const std::string& address, std::uint16_t port) {
        return Listen(address, port, Options{});
    }
    // A client host that starts connecting to the server; Service reports
    // Connected (connection 1) or, when the server never answers,
    // Disconnected. None, with an error line, for an address that does not
    // resolve.
    static std::unique_ptr<Transport> Connect(const std::string& host, std::uint16_t port, Options options);
    static std::unique_ptr<Transport> Connect(const std::string& host, std::uint16_t port) {
        return Connect(host, port, Options{});
    }

    // Drops every connection at once (the peers see a disconnect).
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // Sends what is queued and returns every event that arrived, waiting at
    // most `timeoutMs` for the first one. Frames that do not decode are
    // dropped with an error line.
    std::vector<TransportEvent> Service(std::uint32_t timeoutMs = 0);
    // Queues one frame to one connection; false when it is not connected.
    bool Send(ConnectionId connection, NetObject object, std::uint16_t message, std::span<const std::uint8_t> payload);
    // Queues one frame to every connected peer.
    void SendToAll(NetObject object, std::uint16_t message, std::span<const std::uint8_t> payload);
    // Sends the queued frames now, without waiting for anything.
    void Flush();
    // Ends a connection after its queued frames are delivered; nothing more
    // can be sent on it, and Service reports it Disconnected.
    void Disconnect(ConnectionId connection);
    // Ends every connection gracefully and services until they are gone or
    // the time is up; whatever arrived meanwhile is dropped.
    void Close(std::uint32_t timeoutMs);

    bool isServer() const { return server_; }
    bool IsConnected(ConnectionId connection) const { return peers_.count(connection) != 0; }
    std::vector<ConnectionId> Connections() const;
    std::size_t ConnectionCount() const { return peers_.size(); }
    // The bound UDP port (the one picked, for port 0).
    std::uint16_t port() const { return port_; }
    // The peer's address as "a.b.c.d:port", or "" when it is not connected.
    std::string PeerAddress(ConnectionId connection) const;

private:
    Transport() = default;
    void Adopt(ENetPeer* peer, ConnectionId id);

    ENetHost* host_ = nullptr;
    bool server_ = false;
    std::uint16_t port_ = 0;
    Options options_;
    ConnectionId nextId_ = 1;
    ENetPeer* pending_ = nullptr;  // a client's peer until it is connected
    std::map<ConnectionId, ENetPeer*> peers_;
};

}  // namespace QuillonSpace
