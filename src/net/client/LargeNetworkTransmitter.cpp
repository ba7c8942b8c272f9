/*
 * Cuts byte arrays into chunks on the sending side and puts them together again on the receiving
 * side. The three public send methods announce a size at once and queue the bytes in `sending_`;
 * Step, called once per frame, moves the queue forward. Incoming frames enter through HandleFrame,
 * which passes announcements to Prepare and chunks to Receive. A chunk carries no offset, so the
 * receiver relies on the announcement coming first and the chunks arriving in the order sent.
 * Stalled and ExpireStale judge unfinished transfers by the times and chunk counts that Prepare
 * and Receive record.
 */
#include "net/client/LargeNetworkTransmitter.h"

#include "net/wire/MatchCalls.h"
#include "platform/Debug.h"

#include <algorithm>

namespace QuillonSpace {

namespace {

// The listeners run synchronously, inside the caller's Step or HandleFrame.
void Notify(const std::vector<LargeNetworkTransmitter::Listener>& listeners, std::int32_t number, const Bytes& data) {
    // A copy: a listener may add or remove listeners.
    const auto copy = listeners;
    for (const auto& l : copy) l(number, data);
}

}  // namespace

// The number is used up even for an empty array, so a returned number does not prove that
// something was announced or queued.
std::int32_t LargeNetworkTransmitter::SendBytesToClients(Transport& transport, Bytes data) {
    const std::int32_t number = ++transmissionId;
    if (data.empty()) return number;
    const Bytes announce = Calls::RpcPrepareToReceiveBytes::Encode(number, static_cast<std::int32_t>(data.size()));
    sendToAll(transport, Calls::RpcPrepareToReceiveBytes::id, announce);
    // The announcement is encoded before this point because the move below empties `data`, and its
    // size would be lost.
    TransmissionData t;
    t.data = std::move(data);
    t.toAll = true;
    t.announced = true;
    sending_.emplace_back(number, std::move(t));
    return number;
}

// The returned number stays on this side: it labels the queue entry and the sent listeners' calls,
// but neither the announcement nor the chunks carry it.
std::int32_t LargeNetworkTransmitter::SendBytesToClient(Transport& transport, ConnectionId connection, Bytes data) {
    const std::int32_t number = ++transmissionId;
    if (data.empty()) return number;
    const Bytes announce = Calls::RpcPrepareToReceiveBytes_Target::Encode(static_cast<std::int32_t>(data.size()));
    transport.Send(connection, slot_, Calls::RpcPrepareToReceiveBytes_Target::id, announce);
    TransmissionData t;
    t.data = std::move(data);
    t.toAll = false;
    t.connection = connection;
    t.announced = true;
    sending_.emplace_back(number, std::move(t));
    return number;
}

// The filter is asked anew for each announcement and each chunk. A connection it begins to accept
// halfway gets chunks without an announcement, which its Receive notes as unannounced.
void LargeNetworkTransmitter::sendToAll(Transport& transport, std::uint16_t message, const Bytes& payload) {
    if (!recipients) {
        transport.SendToAll(slot_, message, payload);
        return;
    }
    for (const ConnectionId connection : transport.Connections())
        if (recipients(connection)) transport.Send(connection, slot_, message, payload);
}

// `transmissionId` stays as it is here: the receiver must see the old number, and the next new
// transfer must still get the next one.
void LargeNetworkTransmitter::ResendToClient(Transport& transport, ConnectionId connection, std::int32_t number,
                                             Bytes data) {
    if (data.empty()) return;
    // Already on its way to that connection (asked for twice while it was
    // still being sent): a second copy's chunks would interleave with the
    // first's under one number and overflow the receiver's buffer.
    const bool underWay = std::any_of(sending_.begin(), sending_.end(), [&](const auto& entry) {
        const TransmissionData& t = entry.second;
        // A transfer to all counts only if the filter lets this connection have it; otherwise the
        // connection is getting none of its chunks and needs the resend.
        if (t.toAll) return entry.first == number && (!recipients || recipients(connection));
        // An unnumbered transfer to the same connection does not count, since its chunks travel
        // under the other call and cannot be mistaken for this number's.
        return t.numbered && entry.first == number && t.connection == connection;
    });
    if (underWay) return;
    const Bytes announce = Calls::RpcPrepareToReceiveBytes::Encode(number, static_cast<std::int32_t>(data.size()));
    transport.Send(connection, slot_, Calls::RpcPrepareToReceiveBytes::id, announce);
    TransmissionData t;
    t.data = std::move(data);
    t.toAll = false;
    t.numbered = true;
    t.connection = connection;
    t.announced = true;
    sending_.emplace_back(number, std::move(t));
}

// Counts unnumbered transfers and resends alike, but not transfers to all, even when this
// connection receives them.
std::size_t LargeNetworkTransmitter::SendingTo(ConnectionId connection) const {
    return static_cast<std::size_t>(std::count_if(sending_.begin(), sending_.end(), [&](const auto& entry) {
        return !entry.second.toAll && entry.second.connection == connection;
    }));
}

std::vector<std::int32_t> LargeNetworkTransmitter::TakeUnannounced() {
    std::vector<std::int32_t> numbers;
    numbers.swap(unannounced_);
    return numbers;
}

// Sends one chunk per queued transfer, so a long array does not hold up the others; the finished
// ones are reported after the loop.
void LargeNetworkTransmitter::Step(Transport& transport) {
    std::vector<std::pair<std::int32_t, Bytes>> completed;
    for (auto it = sending_.begin(); it != sending_.end();) {
        auto& [number, t] = *it;
        const auto size = static_cast<std::int32_t>(t.data.size());
        // For 2,500 bytes three steps send 1,024, 1,024 and 452. The result is at least 1, because
        // empty arrays are not queued and finished entries are erased below.
        const std::int32_t n = std::min(defaultBufferSize, size - t.curDataIndex);
        const Bytes chunk(t.data.begin() + t.curDataIndex, t.data.begin() + t.curDataIndex + n);
        if (t.toAll)
            sendToAll(transport, Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(number, chunk));
        else if (t.numbered)
            transport.Send(t.connection, slot_, Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(number, chunk));
        else
            transport.Send(t.connection, slot_, Calls::RpcReceiveBytes_Target::id,
                           Calls::RpcReceiveBytes_Target::Encode(chunk));
        t.curDataIndex += n;
        Notify(OnDataFragmentSent, number, chunk);
        if (t.curDataIndex >= size) {
            // The bytes are moved out before the erase destroys the entry. The listeners wait
            // until the loop is over, so one that starts another transfer does not disturb the
            // iteration over `sending_`.
            completed.emplace_back(number, std::move(t.data));
            it = sending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [number, data] : completed) Notify(OnDataComepletelySent, number, data);
}

// True means that the call was recognised and read, not that it was accepted: a refused
// announcement or a dropped chunk also returns true. Arguments that make Decode throw end in the
// catch below and return false.
bool LargeNetworkTransmitter::HandleFrame(std::uint16_t message, std::span<const std::uint8_t> payload, double now) {
    try {
        switch (static_cast<ChunkCall>(message)) {
            case ChunkCall::RpcPrepareToReceiveBytes: {
                auto [number, size] = Calls::RpcPrepareToReceiveBytes::Decode(payload);
                Prepare(number, size, now);
                return true;
            }
            case ChunkCall::RpcReceiveBytes: {
                auto [number, chunk] = Calls::RpcReceiveBytes::Decode(payload);
                Receive(number, chunk, now);
                return true;
            }
            case ChunkCall::RpcPrepareToReceiveBytes_Target: {
                auto [size] = Calls::RpcPrepareToReceiveBytes_Target::Decode(payload);
                // The receiver's own counter stands in for the missing number. Chunks of the
                // unnumbered call look up the same key, so the counter must not change between the
                // announcement and the last chunk.
                Prepare(transmissionId, size, now);
                return true;
            }
            case ChunkCall::RpcReceiveBytes_Target: {
                auto [chunk] = Calls::RpcReceiveBytes_Target::Decode(payload);
                Receive(transmissionId, chunk, now);
                return true;
            }
        }
        Debug::LogError("LargeNetworkTransmitter: no call has the id " + std::to_string(message));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("LargeNetworkTransmitter: ") + std::string(MessageName(ChunkCallEntries(), message)) +
                        " does not read: " + e.what());
    }
    return false;
}

// Counts the full announced sizes, not the bytes that have come so far, because Prepare allocates
// the whole buffer at once.
std::size_t LargeNetworkTransmitter::Buffered() const {
    std::size_t total = 0;
    for (const auto& [n, t] : clientTransmissionData) total += t.data.size();
    return total;
}

// A refused announcement leaves no entry, so chunks that still come for its number are treated by
// Receive as unannounced.
void LargeNetworkTransmitter::Prepare(std::int32_t number, std::int32_t expectedSize, double now) {
    if (clientTransmissionData.count(number)) return;  // a second announcement: the first keeps filling
    // This check must precede the casts below: a negative size turned into size_t would become
    // huge.
    if (expectedSize <= 0 || expectedSize > limits_.maxTransferBytes) {
        Debug::LogError("LargeNetworkTransmitter: refused transfer " + std::to_string(number) + " of " +
                        std::to_string(expectedSize) + " bytes (at most " +
                        std::to_string(limits_.maxTransferBytes) + ")");
        return;
    }
    // With the default limits four unfinished transfers of 4 MiB fill the 16 MiB exactly and are
    // accepted; one more byte is refused.
    if (Buffered() + static_cast<std::size_t>(expectedSize) > limits_.maxBufferedBytes) {
        Debug::LogError("LargeNetworkTransmitter: refused transfer " + std::to_string(number) +
                        ": too many bytes in unfinished transfers");
        return;
    }
    TransmissionData t;
    t.data.assign(static_cast<std::size_t>(expectedSize), 0);
    // The announcement counts as activity, so the quiet time runs from here until the first chunk
    // comes.
    t.lastActivity = now;
    t.chunksBefore = chunksReceived_;
    clientTransmissionData.emplace(number, std::move(t));
}

void LargeNetworkTransmitter::Receive(std::int32_t number, const std::optional<Bytes>& chunk, double now) {
    auto it = clientTransmissionData.find(number);
    if (it == clientTransmissionData.end()) {
        // Its announcement was not seen (or the transfer was dropped): the
        // owner may ask for it again.
        if (unannounced_.size() < 64 && std::find(unannounced_.begin(), unannounced_.end(), number) == unannounced_.end())
            unannounced_.push_back(number);
        return;
    }
    TransmissionData& t = it->second;
    const std::size_t n = chunk ? chunk->size() : 0;
    // An absent or empty chunk is as wrong as an oversized one. With 2,048 of 2,500 bytes
    // received, a chunk of 452 fits and one of 453 drops the transfer.
    if (n == 0 || n > static_cast<std::size_t>(defaultBufferSize) ||
        static_cast<std::size_t>(t.curDataIndex) + n > t.data.size()) {
        Debug::LogError("LargeNetworkTransmitter: dropped transfer " + std::to_string(number) + ": a chunk of " +
                        std::to_string(n) + " bytes at " + std::to_string(t.curDataIndex) + " of " +
                        std::to_string(t.data.size()));
        clientTransmissionData.erase(it);
        return;
    }
    std::copy(chunk->begin(), chunk->end(), t.data.begin() + t.curDataIndex);
    t.curDataIndex += static_cast<std::int32_t>(n);
    t.lastActivity = now;
    // Counted before it is stored, so the transfer's own chunk is not later taken by Stalled for
    // one of the others'.
    t.chunksBefore = ++chunksReceived_;
    lastChunkAt_ = now;
    Notify(OnDataFragmentReceived, number, *chunk);
    if (static_cast<std::size_t>(t.curDataIndex) == t.data.size()) {
        // The entry is gone before the listeners run, so they no longer find this transfer among
        // the unfinished ones, and its bytes no longer count towards the buffer limit.
        Bytes whole = std::move(t.data);
        clientTransmissionData.erase(it);
        Notify(OnDataCompletelyReceived, number, whole);
    }
}

bool LargeNetworkTransmitter::Stalled(std::int32_t number, double now, double quietSeconds) const {
    const auto it = clientTransmissionData.find(number);
    if (it == clientTransmissionData.end() || now - it->second.lastActivity < quietSeconds) return false;
    // Before the first chunk of all, `lastChunkAt_` lies far in the past, so a transfer announced
    // at least `quietSeconds` ago counts as stalled here.
    if (now - lastChunkAt_ >= quietSeconds) return true;
    // With three unfinished transfers this gives 2 * 3 + 8 = 14: fourteen chunks for others are
    // still normal, the fifteenth makes this one stalled.
    const std::uint64_t turns = 2 * clientTransmissionData.size() + 8;
    return chunksReceived_ - it->second.chunksBefore > turns;
}

void LargeNetworkTransmitter::ExpireStale(double now) {
    for (auto it = clientTransmissionData.begin(); it != clientTransmissionData.end();) {
        // With the default limit a transfer quiet for exactly 30 seconds is kept; it goes at the
        // first call after that. Its number is not noted as unannounced unless a further chunk
        // arrives.
        if (now - it->second.lastActivity > limits_.transferTimeoutSeconds) {
            Debug::LogError("LargeNetworkTransmitter: dropped transfer " + std::to_string(it->first) +
                            ", which stalled at " + std::to_string(it->second.curDataIndex) + " of " +
                            std::to_string(it->second.data.size()) + " bytes");
            it = clientTransmissionData.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace QuillonSpace
