#pragma once
// The online client's match connection, as far as the engine meets it: while
// it is present with a match-day loader the match day builds its engine root
// in the online client's role, and received state messages enter the match
// the plug was handed through StateUpdate.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ME {
class cMatch;
}

namespace QuillonSpace {

class ClientPlug {
public:
    // Inflated state messages larger than this are refused: a message holds
    // one engine state, a few kilobytes, so this only stops a corrupt or
    // hostile transmission from exhausting memory.
    static constexpr std::size_t MAX_STATE_MESSAGE_BYTES = 1u << 20;

    // The connection of the calling thread, or none.
    static thread_local ClientPlug* instance;

    // The online match's loader while one runs; not owned.
    const void* matchdayLoader = nullptr;
    // The match received states go to, handed over by whoever builds it; not
    // owned, and cleared before that match goes.
    ME::cMatch* match = nullptr;
    // The current match connection was resumed after a reconnection; per
    // thread, like the connection itself.
    static thread_local bool WasConnectionAReconnect;
    bool rejoining = false;
    bool justRejoined = false;  // the next received state follows a rejoin

    ClientPlug();
    ~ClientPlug();
    ClientPlug(const ClientPlug&) = delete;
    ClientPlug& operator=(const ClientPlug&) = delete;

    // Inflates a received DEFLATE (zlib) state message and hands it to the
    // plug's match. Nothing happens while rejoining or without a match. A
    // message that does not inflate, or inflates beyond the limit, is refused
    // with an error line and changes nothing. Returns whether it was handed on.
    bool StateUpdate(std::span<const std::uint8_t> compressed, int transmissionID);

    // The inflated bytes; throws std::runtime_error for bad or oversized data.
    static std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes);
};

}  // namespace QuillonSpace
