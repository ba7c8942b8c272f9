#pragma once
// The state messages of a match kept until it is over. The runner hands every
// message of a match to a client match once the match is over (the recorded
// figures); held in memory as they are written they would stay beside the
// match itself, some 4 to 9 MB a match. They are kept in an unnamed temporary
// file where one can be made, as they were written: they are read once, when
// the match is over, and deflating them would cost a fifth of the runner's
// instructions and a deflate state of some 256 KB beside the match, to save
// only file space. Where no file can be made (or writing to it fails) they
// are kept in memory, deflated each against the message before it:
// consecutive messages repeat most of each other (the run windows and the
// ball's flight of the last minute), so with the one before as the
// dictionary they shrink to about a fifth even at the fastest level, where
// alone they would not reach half.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace matchrun {

class PackedMessages {
public:
    using Bytes = std::vector<std::uint8_t>;

    enum class Keep { InFile, InMemory };

    explicit PackedMessages(Keep where = Keep::InFile);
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
    // The messages are in the temporary file, as written (else one could not
    // be made, or writing to it failed and what it held was moved to memory).
    bool inFile() const { return file_ != nullptr; }

    // Hands each kept message to `each`, as it was written, in order, and
    // lets go of them all. Throws std::runtime_error if one cannot be read
    // back (nothing is handed on after it).
    void TakeAll(const std::function<void(Bytes)>& each);

private:
    struct Entry {
        float time = 0.0f;
        std::size_t size = 0;    // the message's own length
        bool alone = false;      // deflated without the one before, or kept as written
        bool deflated = false;   // else the bytes kept are the message as written
        std::size_t offset = 0;  // where the bytes kept start in the store
        std::size_t packedSize = 0;
    };
    struct Deflater;

    // The bytes kept for entry `i`.
    Bytes packedOf(std::size_t i) const;
    // Appends the bytes kept for a new entry at the store's end.
    void store(std::span<const std::uint8_t> packed, std::size_t& offset);
    // Moves what the file holds to memory and closes it (a failed read
    // loses the messages kept so far: TakeAll then reports it).
    void leaveFile();

    // The message of entry `i`, read back with the message before it
    // (ignored for an entry that stands alone).
    Bytes read(std::size_t i, const Bytes& before) const;
    // Makes `last_` the newest kept message again, read back from the newest
    // entry that stands alone.
    void restoreLast();

    std::vector<Entry> entries_;
    Bytes last_;             // the newest kept message, as written
    bool lastKnown_ = true;  // `last_` is that message (not after a drop, nor while in the file)
    std::unique_ptr<Deflater> deflater_;  // made with the first message deflated
    // The store: the temporary file, or `memory_` when there is none.
    std::FILE* file_ = nullptr;
    Bytes memory_;
    std::size_t end_ = 0;  // the bytes in use, at the start of the store
    // Where the file stands, and whether a read left it there (a write after
    // a read, or a read after a write, needs a seek between them).
    static constexpr std::size_t UNKNOWN_POS = static_cast<std::size_t>(-1);
    mutable std::size_t filePos_ = 0;
    mutable bool reading_ = false;
    bool lost_ = false;
};

}  // namespace matchrun
