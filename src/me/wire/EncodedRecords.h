#pragma once
// The bytes the state writer gave the run sections and flight pieces of the
// messages before, kept with the bits of the values they were made from.
//
// Every message carries, for each of its twenty-five persons, the first
// section of the last minute of the absolute run and a window of some twenty
// sections around the state, and the ball's flight of the last minute: some
// 80 pieces. Nearly all of it went out in the message before, unchanged.
// Where a record's values are bit for bit the ones its kept bytes were made
// from, the writer copies those bytes instead of encoding it again. The
// values decide, never the object alone: a record written into in place, or
// a new one made where an old one was, is encoded afresh, so the bytes are
// always the ones the encoder gives (they depend on nothing but these
// values). The objects only say where to look: each person's sections and
// the flight's pieces come in the same order from one message to the next.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ME {

class cRunSection;
class p3d;

class EncodedRecords {
public:
    // A run section's 13 bytes and the bits they come from: the start time,
    // then the plane parts of the position, velocity and acceleration, each
    // pair in one word (x in the low half, y in the high).
    struct RunSection {
        const cRunSection* section = nullptr;
        std::uint32_t timeBits = 0;
        std::array<std::uint64_t, 3> planeBits{};
        std::array<std::uint8_t, 13> bytes{};
    };

    // What one person block wrote: the run's first section and its window,
    // in the order written, from `windowFrom` on (past its end, sections
    // written before that may come into the window again). The entries before
    // `windowFrom` are those the window's start has passed; they go once
    // there are WINDOW_PASSED_KEPT of them.
    struct Person {
        RunSection first;
        std::vector<RunSection> window;
        std::size_t windowFrom = 0;
    };
    static constexpr std::size_t WINDOW_PASSED_KEPT = 8;

    // A flight piece's bytes up to its holder, the bits they come from (the
    // kick position and velocity, the two frictions, the section count, each
    // section's time, position, velocity and force, the piece's time) and the
    // last height among them, which the encoder keeps.
    struct Piece {
        const p3d* piece = nullptr;
        std::vector<std::uint32_t> bits;
        std::vector<std::uint8_t> bytes;
        std::array<std::uint8_t, 2> lastHeight{};
    };

    // The person block at a place of the message (0 for the first written).
    Person& person(std::size_t slot) {
        if (slot >= persons_.size()) persons_.resize(slot + 1);
        return persons_[slot];
    }

    // The flight: `startFlight` before the first piece of a message,
    // `finishFlight` after the last, and `keptPiece` for each piece in
    // between, in the message's order. The entries stay in that order: those
    // of pieces passed over are dropped, and a piece not met before gets a
    // new, empty entry where it comes.
    void startFlight() { cursor_ = 0; }
    Piece& keptPiece(const p3d* piece) {
        const auto at = static_cast<std::ptrdiff_t>(cursor_);
        if (cursor_ < pieces_.size() && pieces_[cursor_].piece == piece) return pieces_[cursor_++];
        for (std::size_t k = cursor_ + 1; k < pieces_.size(); ++k) {
            if (pieces_[k].piece == piece) {
                pieces_.erase(pieces_.begin() + at, pieces_.begin() + static_cast<std::ptrdiff_t>(k));
                return pieces_[cursor_++];
            }
        }
        auto added = pieces_.insert(pieces_.begin() + at, Piece{});
        added->piece = piece;
        ++cursor_;
        return *added;
    }
    void finishFlight() { pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(cursor_), pieces_.end()); }

private:
    std::vector<Person> persons_;
    std::vector<Piece> pieces_;  // the flight as last written, in its order
    std::size_t cursor_ = 0;
};

}  // namespace ME
