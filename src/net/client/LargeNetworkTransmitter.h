#pragma once
// Chunked transfer of a byte array that is larger than one frame: the
// server announces the array's size, then sends it in chunks of at most
// 1,024 bytes, one chunk per frame per transfer; the client reassembles the
// chunks, strictly in order, into a buffer of the announced size and hands
// the whole array to its listener with the transfer's number. Transfers to
// all clients are numbered from 1 by the sending transmitter; transfers to
// one connection carry no number and are filed under the receiver's own
// counter, which a client never advances (0).
//
// The receiver trusts nothing of the sender: an announced size of 0, below
// 0 or above maxTransferBytes is refused, as is an announcement that would
// take the bytes held in unfinished transfers past maxBufferedBytes; a chunk
// larger than 1,024 bytes, or one that would run past the announced end,
// drops its whole transfer; a transfer that receives nothing for
// transferTimeoutSeconds is dropped. Each refusal writes an error line.
#include "net/transport/NetObject.h"
#include "net/transport/Transport.h"
#include "net/wire/WireBytes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace QuillonSpace {

class LargeNetworkTransmitter {
public:
    static constexpr std::int32_t defaultBufferSize = 1024;
    static constexpr std::int32_t RELIABLE_SEQUENCED_CHANNEL = 0;

    struct Limits {
        std::int32_t maxTransferBytes = 4 << 20;      // one array
        std::size_t maxBufferedBytes = 16u << 20;     // all unfinished ones together
        double transferTimeoutSeconds = 30.0;
    };

    struct TransmissionData {
        std::int32_t curDataIndex = 0;
        Bytes data;
        double lastActivity = 0.0;  // receiver: when a chunk last came
        std::uint64_t chunksBefore = 0;  // receiver: the chunks it had received by then, of every transfer
        // sender: where the transfer goes
        bool toAll = true;
        bool numbered = false;  // to one connection, under its number
        ConnectionId connection = 0;
        bool announced = false;
    };

    using Listener = std::function<void(std::int32_t, const Bytes&)>;

    explicit LargeNetworkTransmitter(NetObject slot) : LargeNetworkTransmitter(slot, Limits{}) {}
    LargeNetworkTransmitter(NetObject slot, Limits limits) : slot_(slot), limits_(limits) {}

    NetObject slot() const { return slot_; }
    std::int32_t transmissionId = 0;
    // Who a transfer to all clients goes to; unset: every connected peer.
    // The match server sends its stream only to connections that joined.
    std::function<bool(ConnectionId)> recipients;

    // ---- sending (the server) ----
    // Each announces now and sends the chunks on the following frames (Step);
    // returns the transfer's number. Nothing is sent for an empty array.
    std::int32_t SendBytesToClients(Transport& transport, Bytes data);
    std::int32_t SendBytesToClient(Transport& transport, ConnectionId connection, Bytes data);
    // Sends transfer `number` again, under its number, to one connection
    // (a client that asked for it again). A transfer of that number already
    // on its way to that connection is not sent a second time.
    void ResendToClient(Transport& transport, ConnectionId connection, std::int32_t number, Bytes data);
    // Transfers still being sent to one connection alone.
    std::size_t SendingTo(ConnectionId connection) const;
    // One frame: every running transfer sends its next chunk. A connection
    // that is gone simply receives nothing more.
    void Step(Transport& transport);
    bool IsSending() const { return !sending_.empty(); }

    // ---- receiving (a client) ----
    // Handles one frame addressed to this transmitter; false when the id is
    // none of its calls or the arguments do not read (an error line names it).
    bool HandleFrame(std::uint16_t message, std::span<const std::uint8_t> payload, double now);
    // Drops unfinished transfers that received nothing for the time-out.
    void ExpireStale(double now);
    // Drops every unfinished transfer (a new connection, a new match).
    void ClearReceiving() {
        clientTransmissionData.clear();
        unannounced_.clear();
    }
    // Drops an unfinished transfer (it is asked for again and comes anew).
    void Forget(std::int32_t number) { clientTransmissionData.erase(number); }
    // The numbers of transfers whose chunks came without their announcement
    // since the last call (at most 64 are kept).
    std::vector<std::int32_t> TakeUnannounced();
    std::size_t ReceivingCount() const { return clientTransmissionData.size(); }
    // Whether unfinished transfer `number` has stalled: nothing came for it
    // for `quietSeconds` while the stream went on without it (the sender
    // sends a chunk of every running transfer in turn, so more chunks of
    // others than two turns of every unfinished one would bring), or nothing
    // at all came for that long. A transfer waiting its turn behind many
    // others on a slow link has not stalled. False for one not held.
    bool Stalled(std::int32_t number, double now, double quietSeconds) const;

    std::map<std::int32_t, TransmissionData> clientTransmissionData;
    std::vector<Listener> OnDataComepletelySent;
    std::vector<Listener> OnDataFragmentSent;
    std::vector<Listener> OnDataFragmentReceived;
    std::vector<Listener> OnDataCompletelyReceived;

private:
    void Prepare(std::int32_t number, std::int32_t expectedSize, double now);
    void sendToAll(Transport& transport, std::uint16_t message, const Bytes& payload);
    void Receive(std::int32_t number, const std::optional<Bytes>& chunk, double now);
    std::size_t Buffered() const;

    NetObject slot_;
    Limits limits_;
    std::vector<std::pair<std::int32_t, TransmissionData>> sending_;  // in the order started
    std::vector<std::int32_t> unannounced_;
    std::uint64_t chunksReceived_ = 0;  // chunks taken into a transfer, of every transfer
    double lastChunkAt_ = -1.0e9;
};

}  // namespace QuillonSpace
