#pragma once
// A network address typed by a person, "host" or "host:port", read before
// anything connects to it: the host is a dotted IPv4 address, a bracketed
// IPv6 address or a DNS name, the port a decimal number from 1 to 65535.
// Anything else (paths, schemes, blanks inside, a port out of range) is no
// address at all, so only a checked host and port reach the network code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GVX {

struct HostPort {
    std::string host;  // an IPv6 address without its brackets
    std::optional<std::uint16_t> port;

    // "host:port" (brackets round an IPv6 host), or the host alone when no
    // port was given.
    std::string ToString() const;

    // The address in text with the blanks round it trimmed; nothing when it
    // is not one.
    static std::optional<HostPort> Parse(std::string_view text);
};

}  // namespace GVX
