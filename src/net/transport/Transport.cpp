/*
 * Runs one ENet host, as a listening server or as a client with a single peer, and turns its
 * activity into lists of events. Listen or Connect builds the object; after that, connections,
 * messages and timeouts are noticed only while Service runs, so it must be called regularly.
 * Connected peers are kept in peers_ under an id that is also stored in the ENet peer, and a
 * client's unanswered attempt sits in pending_. Sending only queues a frame, which Service or
 * Flush puts on the wire.
 */
#include "net/transport/Transport.h"

#include "net/transport/TransportFrame.h"
#include "platform/Debug.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace QuillonSpace {
namespace {

constexpr std::uint8_t CHANNEL = 0;  // reliable, ordered

void EnsureEnet() {
    // call_once leaves the flag unset when the start throws, so a later Listen or Connect tries
    // again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("network library could not start");
        std::atexit(enet_deinitialize);
    });
}

// Reads back the id that Adopt stored in the peer's data pointer; a cleared pointer reads as 0.
ConnectionId IdOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

bool ResolveAddress(const std::string& host, std::uint16_t port, ENetAddress& out) {
    out.port = port;
    if (host.empty() || host == "0.0.0.0") {
        out.host = ENET_HOST_ANY;
        return true;
    }
    return enet_address_set_host(&out, host.c_str()) == 0;
}

}  // namespace

std::unique_ptr<Transport> Transport::Listen(const std::string& address, std::uint16_t port, Options options) {
    EnsureEnet();
    ENetAddress addr{};
    if (!ResolveAddress(address, port, addr)) {
        Debug::LogError("Transport::Listen(): the address " + address + " does not resolve");
        return nullptr;
    }
    ENetHost* host = enet_host_create(&addr, options.maxConnections, 1, 0, 0);
    if (!host) {
        Debug::LogError("Transport::Listen(): port " + std::to_string(port) + " cannot be had");
        return nullptr;
    }
    // ENet applies this limit to sending as well as receiving, so a larger frame makes Send return
    // false.
    host->maximumPacketSize = options.maxFrameBytes;
    std::unique_ptr<Transport> t(new Transport());
    t->host_ = host;
    t->server_ = true;
    t->options_ = options;
    ENetAddress bound{};
    // Asks the socket for its real port, since port 0 lets the system choose one.
    t->port_ = enet_socket_get_address(host->socket, &bound) == 0 ? bound.port : port;
    return t;
}

std::unique_ptr<Transport> Transport::Connect(const std::string& hostName, std::uint16_t port, Options options) {
    EnsureEnet();
    ENetAddress addr{};
    // An empty name is refused first, because ResolveAddress would take it for the any-address
    // used in listening.
    if (hostName.empty() || !ResolveAddress(hostName, port, addr)) {
        Debug::LogError("Transport::Connect(): the address " + hostName + " does not resolve");
        return nullptr;
    }
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host) {
        Debug::LogError("Transport::Connect(): no client host could be made");
        return nullptr;
    }
    host->maximumPacketSize = options.maxFrameBytes;
    // Only starts the handshake. Service reports the outcome, as Connected or as Disconnected with
    // connection 0.
    ENetPeer* peer = enet_host_connect(host, &addr, 1, 0);
    if (!peer) {
        enet_host_destroy(host);
        Debug::LogError("Transport::Connect(): no connection could be started");
        return nullptr;
    }
    std::unique_ptr<Transport> t(new Transport());
    t->host_ = host;
    t->options_ = options;
    t->pending_ = peer;
    // Set here so that the attempt itself obeys the limit. With minimum and maximum equal,
    // repeated resends cannot end it early: 5000 drops the peer after about 5000 ms without an
    // acknowledgement.
    if (options.peerTimeoutMs > 0) enet_peer_timeout(peer, 0, options.peerTimeoutMs, options.peerTimeoutMs);
    ENetAddress bound{};
    t->port_ = enet_socket_get_address(host->socket, &bound) == 0 ? bound.port : 0;
    return t;
}

Transport::~Transport() {
    if (!host_) return;
    // Discards messages still queued and does not wait for an answer; Close first gives them time
    // to go out.
    for (auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
    if (pending_) enet_peer_reset(pending_);
    enet_host_flush(host_);
    enet_host_destroy(host_);
}

void Transport::Adopt(ENetPeer* peer, ConnectionId id) {
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    if (options_.peerTimeoutMs > 0) enet_peer_timeout(peer, 0, options_.peerTimeoutMs, options_.peerTimeoutMs);
    peers_[id] = peer;
}

std::vector<TransportEvent> Transport::Service(std::uint32_t timeoutMs) {
    std::vector<TransportEvent> events;
    ENetEvent ev;
    std::uint32_t wait = timeoutMs;
    // Ends when no event is left or ENet reports an error. With timeoutMs 10, an event after 4 ms
    // ends the wait, and the rest are drained without waiting.
    while (enet_host_service(host_, &ev, wait) > 0) {
        wait = 0;  // only the first wait may be long
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const ConnectionId id = nextId_++;
                // The peer moves from pending_ to peers_, so that teardown handles it once.
                if (ev.peer == pending_) pending_ = nullptr;
                Adopt(ev.peer, id);
                TransportEvent e;
                e.kind = TransportEvent::Kind::Connected;
                e.connection = id;
                events.push_back(std::move(e));
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                TransportEvent e;
                e.kind = TransportEvent::Kind::Disconnected;
                if (ev.peer == pending_) {
                    pending_ = nullptr;  // the server never answered
                    e.connection = 0;
                } else {
                    e.connection = IdOf(ev.peer);
                    // Finds nothing when Disconnect has already removed the entry; the event still
                    // gets its id from the peer.
                    peers_.erase(e.connection);
                }
                // ENet reuses peer slots, so the old id must not stay behind for the next
                // connection.
                ev.peer->data = nullptr;
                events.push_back(std::move(e));
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const std::span<const std::uint8_t> bytes(ev.packet->data, ev.packet->dataLength);
                const auto frame = TransportFrame::Decode(bytes);
                const ConnectionId from = IdOf(ev.peer);
                if (!frame) {
                    Debug::LogError("Transport::Service(): dropped a frame of " + std::to_string(bytes.size()) +
                                    " bytes from connection " + std::to_string(from) + " that is not one");
                } else {
                    TransportEvent e;
                    e.kind = TransportEvent::Kind::Message;
                    e.connection = from;
                    e.object = frame->object;
                    e.message = frame->message;
                    e.payload.assign(frame->payload.begin(), frame->payload.end());
                    events.push_back(std::move(e));
                }
                // The event has its own copy of the payload by now, and a received packet is the
                // receiver's to free.
                enet_packet_destroy(ev.packet);
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    return events;
}

bool Transport::Send(ConnectionId connection, NetObject object, std::uint16_t message,
                     std::span<const std::uint8_t> payload) {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return false;
    const std::vector<std::uint8_t> frame = TransportFrame::Encode(object, message, payload);
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return false;
    // A successful send hands the packet to ENet; on failure it is still ours to destroy. True
    // means queued, not delivered.
    if (enet_peer_send(it->second, CHANNEL, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void Transport::SendToAll(NetObject object, std::uint16_t message, std::span<const std::uint8_t> payload) {
    if (peers_.empty()) return;
    const std::vector<std::uint8_t> frame = TransportFrame::Encode(object, message, payload);
    // One packet shared by all peers; the library frees it after the last.
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    bool queued = false;
    // The |= does not short-circuit, so each peer is tried even after one has accepted.
    for (auto& [id, peer] : peers_) queued |= enet_peer_send(peer, CHANNEL, packet) == 0;
    // If no peer took the packet, the library holds no reference to it and would not free it.
    if (!queued) enet_packet_destroy(packet);
}

void Transport::Flush() { enet_host_flush(host_); }

void Transport::Disconnect(ConnectionId connection) {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return;
    // Lets messages already queued go out before the disconnect.
    enet_peer_disconnect_later(it->second, 0);
    peers_.erase(it);  // sends no more; the event follows
}

// Closes the connections gracefully within a time limit. The peer pointers are set aside because
// peers_ is emptied first, and they stay valid because ENet keeps its peers inside the host.
// Events that Service returns in the loop are discarded, so the caller sees neither these
// disconnects nor late messages. With timeoutMs 0 the loop does not run.
void Transport::Close(std::uint32_t timeoutMs) {
    std::vector<ENetPeer*> closing;
    for (auto& [id, peer] : peers_) {
        enet_peer_disconnect_later(peer, 0);
        closing.push_back(peer);
    }
    peers_.clear();
    if (pending_) {
        enet_peer_reset(pending_);
        pending_ = nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto open = [&] {
        for (ENetPeer* peer : closing)
            if (peer->state != ENET_PEER_STATE_DISCONNECTED) return true;
        return false;
    };
    while (open() && std::chrono::steady_clock::now() < until) Service(10);
    // Peers that missed the deadline are dropped without a further notice to the other end.
    for (ENetPeer* peer : closing)
        if (peer->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_reset(peer);
}

std::vector<ConnectionId> Transport::Connections() const {
    std::vector<ConnectionId> out;
    out.reserve(peers_.size());
    for (const auto& [id, peer] : peers_) out.push_back(id);
    return out;
}

// Gives the peer's IP and port joined by a colon, or an empty string when the id is not in peers_
// or the conversion fails.
std::string Transport::PeerAddress(ConnectionId connection) const {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return {};
    char ip[64] = {0};
    if (enet_address_get_host_ip(&it->second->address, ip, sizeof(ip)) != 0) return {};
    return std::string(ip) + ":" + std::to_string(it->second->address.port);
}

}  // namespace QuillonSpace
