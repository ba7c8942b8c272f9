#include "net/transport/MatchMessages.h"

#include <array>

namespace QuillonSpace {
namespace {

#define QS_ENTRY(name) MessageEntry{MessageId(#name), #name},
constexpr std::array serverCalls{QS_SERVER_CALLS(QS_ENTRY)};
constexpr std::array clientCommands{QS_CLIENT_COMMANDS(QS_ENTRY)};
constexpr std::array chunkCalls{QS_CHUNK_CALLS(QS_ENTRY)};
#undef QS_ENTRY

template <std::size_t N>
constexpr bool idsDistinct(const std::array<MessageEntry, N>& entries) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (entries[i].id == entries[j].id) return false;
    return true;
}

// Two names of one catalogue under one id would be indistinguishable on the
// wire; a new name that collides needs another name.
static_assert(idsDistinct(serverCalls), "two server calls share an id");
static_assert(idsDistinct(clientCommands), "two client commands share an id");
static_assert(idsDistinct(chunkCalls), "two chunk calls share an id");
static_assert(clientCommands.size() == 23);  // the 22 of the player object and the stream's request

}  // namespace

std::span<const MessageEntry> ServerCallEntries() { return serverCalls; }
std::span<const MessageEntry> ClientCommandEntries() { return clientCommands; }
std::span<const MessageEntry> ChunkCallEntries() { return chunkCalls; }

std::string_view MessageName(std::span<const MessageEntry> catalogue, std::uint16_t id) {
    for (const MessageEntry& e : catalogue)
        if (e.id == id) return e.name;
    return {};
}

}  // namespace QuillonSpace
