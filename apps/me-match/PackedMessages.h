#pragma once
// The state messages of a match kept until it is over, deflated each against
// the message before it. The runner hands every message of a match to a
// client match once the match is over (the recorded figures); held as they
// are written they would stay beside the match itself, some 4 to 9 MB a
// match. Consecutive messages repeat most of each other (the run windows and
// the ball's flight of the last minute), so with the one before as the
// dictionary they shrink to about a fifth even at the fastest level, where
// alone they would not reach half.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace matchrun {

class PackedMessages {
public:
    using Bytes = std::vector<std::uint8_t>;

    PackedMessages();
    ~PackedMessages();
    PackedMessages(const PackedMessages&) = delete;
    PackedMessages& operator=(const PackedMessages&) = delete;

    // Keeps the message of the state at `time` after all kept so far.
    void Add(float time, std::span<const std::uint8_t> message);
    // Drops every message of a state at or after `time` (a state written
    // again after a rollback replaces the states from its time on).
    void DropFrom(float time);
    std::size_t size() const { return entries_.size(); }
    // The bytes held for all messages kept.
    std::size_t packedBytes() const;

    // Hands each kept message to `each`, as it was written, in order, and
    // lets go of them all. Throws std::runtime_error if one cannot be read
    // back (nothing is handed on after it).
    void TakeAll(const std::function<void(Bytes)>& each);

private:
    struct Entry {
        float time = 0.0f;
        std::size_t size = 0;  // the message's own length
        bool alone = false;    // deflated without the one before, or kept as written
        bool deflated = false; // else `packed` is the message as written
        Bytes packed;
    };
    struct Deflater;

    // The message of entry `i`, read back with the message before it
    // (ignored for an entry that stands alone).
    Bytes read(std::size_t i, const Bytes& before) const;
    // Makes `last_` the newest kept message again, read back from the newest
    // entry that stands alone.
    void restoreLast();

    std::vector<Entry> entries_;
    Bytes last_;             // the newest kept message, as written
    bool lastKnown_ = true;  // `last_` is that message (not after a drop)
    std::unique_ptr<Deflater> deflater_;
};

}  // namespace matchrun
