#include "PackedMessages.h"

#include <zlib.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace matchrun {

namespace {

// deflate looks back at most this far: the end of the message before is
// the dictionary.
constexpr std::size_t WINDOW = 32768;
// Every so many messages one stands alone, so that reading back the newest
// after a drop starts at most this many messages back.
constexpr std::size_t ALONE_EVERY = 32;
// Raw deflate, no zlib wrapper: the wrapper's checksum runs over every
// message and its dictionary, and the messages never leave the process.
constexpr int RAW_WINDOW_BITS = -15;

std::span<const std::uint8_t> dictionaryOf(const PackedMessages::Bytes& before) {
    const std::size_t n = std::min(before.size(), WINDOW);
    return {before.data() + (before.size() - n), n};
}

}  // namespace

// One deflate stream, reset for each message (its state is some 256 KB,
// made once rather than once a message).
struct PackedMessages::Deflater {
    z_stream z{};
    bool ready = false;
    Deflater() { ready = deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, RAW_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater() {
        if (ready) deflateEnd(&z);
    }

    bool pack(std::span<const std::uint8_t> message, std::span<const std::uint8_t> dictionary, Bytes& out) {
        if (!ready || deflateReset(&z) != Z_OK) return false;
        if (!dictionary.empty() &&
            deflateSetDictionary(&z, dictionary.data(), static_cast<uInt>(dictionary.size())) != Z_OK)
            return false;
        out.resize(deflateBound(&z, static_cast<uLong>(message.size())));
        z.next_in = const_cast<Bytef*>(message.data());
        z.avail_in = static_cast<uInt>(message.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        if (deflate(&z, Z_FINISH) != Z_STREAM_END) return false;
        out.resize(z.total_out);
        out.shrink_to_fit();
        return true;
    }
};

PackedMessages::PackedMessages(Keep where) {
    if (where == Keep::InFile) file_ = std::tmpfile();
}

PackedMessages::~PackedMessages() {
    if (file_) std::fclose(file_);
}

void PackedMessages::store(std::span<const std::uint8_t> packed, std::size_t& offset) {
    offset = end_;
    if (file_ && !packed.empty()) {
        // A seek empties the stream's buffer, a write call a message: the
        // file is only moved to where the store ends when it is not there
        // (after a drop, or a read).
        const bool there = (filePos_ == end_ && !reading_) || std::fseek(file_, static_cast<long>(end_), SEEK_SET) == 0;
        reading_ = false;
        filePos_ = there ? end_ : UNKNOWN_POS;
        const bool written = there && std::fwrite(packed.data(), 1, packed.size(), file_) == packed.size();
        if (written) filePos_ += packed.size();
        if (!written) leaveFile();
    }
    if (!file_) {
        memory_.resize(end_);
        memory_.insert(memory_.end(), packed.begin(), packed.end());
    }
    end_ += packed.size();
}

void PackedMessages::leaveFile() {
    Bytes held(end_);
    const bool read = end_ == 0 || (std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0 &&
                                    std::fread(held.data(), 1, held.size(), file_) == held.size());
    std::fclose(file_);
    file_ = nullptr;
    lost_ = lost_ || !read;
    memory_ = std::move(held);
}

PackedMessages::Bytes PackedMessages::packedOf(std::size_t i) const {
    const Entry& e = entries_[i];
    if (!file_) {
        const auto from = memory_.begin() + static_cast<std::ptrdiff_t>(e.offset);
        return Bytes(from, from + static_cast<std::ptrdiff_t>(e.packedSize));
    }
    Bytes out(e.packedSize);
    if (e.packedSize == 0) return out;
    // Read on from where the last read ended without a seek, which would
    // drop what the stream has read ahead.
    const bool there = filePos_ == e.offset && reading_;
    if (!there) {
        filePos_ = UNKNOWN_POS;
        if (std::fflush(file_) != 0 || std::fseek(file_, static_cast<long>(e.offset), SEEK_SET) != 0)
            throw std::runtime_error("a kept state message could not be read back from its file");
        reading_ = true;
    }
    if (std::fread(out.data(), 1, out.size(), file_) != out.size()) {
        filePos_ = UNKNOWN_POS;
        throw std::runtime_error("a kept state message could not be read back from its file");
    }
    filePos_ = e.offset + e.packedSize;
    return out;
}

void PackedMessages::Add(float time, std::span<const std::uint8_t> message) {
    Entry e;
    e.time = time;
    e.size = message.size();
    if (file_) {
        // Kept as written: a file has room, and nothing to hold beside the match.
        e.alone = true;
        e.packedSize = message.size();
        store(message, e.offset);
        entries_.push_back(e);
        // The newest message is read back from the store when one is next deflated against it.
        lastKnown_ = false;
        return;
    }
    bool alone = entries_.empty() || entries_.size() % ALONE_EVERY == 0;
    if (!lastKnown_ && !alone) {
        try {
            restoreLast();
        } catch (const std::runtime_error&) {
            alone = true;  // read back in TakeAll, which reports it
        }
    }
    e.alone = alone;
    const std::span<const std::uint8_t> dictionary = e.alone ? std::span<const std::uint8_t>() : dictionaryOf(last_);
    Bytes packed;
    if (!deflater_ && !message.empty()) deflater_ = std::make_unique<Deflater>();
    e.deflated = !message.empty() && deflater_->pack(message, dictionary, packed);
    if (!e.deflated) {
        e.alone = true;
        packed.assign(message.begin(), message.end());
    }
    e.packedSize = packed.size();
    store(packed, e.offset);
    entries_.push_back(e);
    last_.assign(message.begin(), message.end());
}

void PackedMessages::DropFrom(float time) {
    // The entries are in time order: those dropped are the last ones, and
    // most states are written after every one kept, so the search starts at
    // the end.
    auto from = entries_.end();
    while (from != entries_.begin() && std::prev(from)->time >= time) --from;
    if (from == entries_.end()) return;
    entries_.erase(from, entries_.end());
    lastKnown_ = false;
    // The entries are in time order: what is dropped is the store's end.
    end_ = entries_.empty() ? 0 : entries_.back().offset + entries_.back().packedSize;
}

std::size_t PackedMessages::packedBytes() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.packedSize;
    return n;
}

PackedMessages::Bytes PackedMessages::read(std::size_t i, const Bytes& before) const {
    const Entry& e = entries_[i];
    const Bytes packed = packedOf(i);
    if (!e.deflated) return packed;
    Bytes out(e.size);
    z_stream z{};
    if (inflateInit2(&z, RAW_WINDOW_BITS) != Z_OK)
        throw std::runtime_error("a kept state message could not be read back");
    bool whole = true;
    if (!e.alone) {
        const std::span<const std::uint8_t> dictionary = dictionaryOf(before);
        whole = inflateSetDictionary(&z, dictionary.data(), static_cast<uInt>(dictionary.size())) == Z_OK;
    }
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    whole = whole && inflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out == e.size;
    inflateEnd(&z);
    if (!whole) throw std::runtime_error("a kept state message could not be read back");
    return out;
}

void PackedMessages::restoreLast() {
    last_.clear();
    lastKnown_ = true;
    if (entries_.empty()) return;
    std::size_t from = entries_.size() - 1;
    while (!entries_[from].alone) --from;  // the first entry always stands alone
    for (std::size_t i = from; i < entries_.size(); ++i) last_ = read(i, last_);
}

void PackedMessages::TakeAll(const std::function<void(Bytes)>& each) {
    if (lost_) throw std::runtime_error("the kept state messages could not be read back from their file");
    last_.clear();
    lastKnown_ = true;
    Bytes before;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Bytes message = read(i, before);
        // Only an entry deflated against the one before reads it: otherwise
        // the message is handed on as it is, not copied.
        const bool nextReadsThis = i + 1 < entries_.size() && entries_[i + 1].deflated && !entries_[i + 1].alone;
        if (nextReadsThis) before = message;
        each(std::move(message));
    }
    entries_.clear();
    end_ = 0;
    Bytes().swap(memory_);
}

}  // namespace matchrun
