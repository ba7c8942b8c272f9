/*
 * Reads a typed address into a host and an optional port, and writes one back as text. Parse trims
 * the text, splits host from port at the brackets or the first colon, and hands the pieces to the
 * checkers above it; a result comes back only when each piece passes. The IP and name checkers eat
 * a string_view from the front, so no text is copied until the accepted host goes into the result.
 */
#include "app/util/HostPort.h"

namespace GVX {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Four decimal parts of 0 to 255, without leading zeros.
bool IsIPv4(std::string_view s) {
    int parts = 0;
    while (true) {
        std::size_t n = 0;
        int value = 0;
        while (n < s.size() && IsDigit(s[n])) {
            value = value * 10 + (s[n] - '0');
            // Giving up at the fourth digit keeps value below 10000, so a long run of digits
            // cannot overflow it.
            if (++n > 3) return false;
        }
        // A lone 0 passes but 01 does not; n is 0 for an empty part, as after the last dot of
        // "1.2.3.".
        if (n == 0 || value > 255 || (n > 1 && s[0] == '0')) return false;
        ++parts;
        s.remove_prefix(n);
        if (s.empty()) return parts == 4;
        if (s.front() != '.' || parts == 4) return false;
        s.remove_prefix(1);
    }
}

// Groups of one to four hex digits split by ':', at most one "::", an IPv4
// tail allowed in place of the last two groups.
bool IsIPv6(std::string_view s) {
    if (s.empty() || s.size() > 45) return false;
    int groups = 0;
    bool gap = false;
    if (s.substr(0, 2) == "::") {
        gap = true;
        s.remove_prefix(2);
        if (s.empty()) return true;
    } else if (s.front() == ':') {
        return false;
    }
    while (true) {
        std::size_t n = 0;
        while (n < s.size() && IsHex(s[n])) ++n;
        if (n < s.size() && s[n] == '.') {
            if (!IsIPv4(s)) return false;
            groups += 2;
            break;
        }
        if (n == 0 || n > 4) return false;
        ++groups;
        s.remove_prefix(n);
        if (s.empty()) break;
        if (s.front() != ':') return false;
        s.remove_prefix(1);
        // A second colon here is the gap, which may end the address as in "1::"; a single colon at
        // the end is refused.
        if (!s.empty() && s.front() == ':') {
            if (gap) return false;
            gap = true;
            s.remove_prefix(1);
            if (s.empty()) break;
        } else if (s.empty()) {
            return false;
        }
    }
    // The gap stands for at least one group, which leaves room for seven written ones; without it
    // all eight must be there.
    return gap ? groups < 8 : groups == 8;
}

// Labels of letters, digits and inner hyphens, 1 to 63 long, at most 253 in
// all; the last label is not all digits (that would be a broken IPv4).
bool IsDnsName(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    std::string_view last;
    while (true) {
        // Without a dot, substr takes all that is left as the final label. A trailing dot leaves
        // an empty label, which fails.
        const std::size_t dot = s.find('.');
        const std::string_view label = s.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
        last = label;
        if (dot == std::string_view::npos) break;
        s.remove_prefix(dot + 1);
    }
    for (char c : last)
        if (!IsDigit(c)) return true;
    return false;
}

std::optional<std::uint16_t> ParsePort(std::string_view s) {
    // Five digits reach 99999 at most, so value cannot overflow before the range test. Leading
    // zeros are accepted: 00080 gives 80.
    if (s.empty() || s.size() > 5) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string HostPort::ToString() const {
    const std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return port ? h + ":" + std::to_string(*port) : h;
}

std::optional<HostPort> HostPort::Parse(std::string_view text) {
    text = Trimmed(text);
    HostPort out;
    std::string_view host = text, port;
    bool hasPort = false;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For [::1]:80 close is 4, so host is the three characters ::1 and rest is :80.
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
            hasPort = true;
        }
        if (!IsIPv6(host)) return std::nullopt;
    } else {
        // An IPv6 address without brackets fails through this split: fe80::1 gives the host fe80
        // and the port ":1", which ParsePort refuses.
        const std::size_t colon = text.find(':');
        if (colon != std::string_view::npos) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            hasPort = true;
        }
        if (!IsIPv4(host) && !IsDnsName(host)) return std::nullopt;
    }
    // A colon with nothing after it still sets hasPort, so "host:" fails instead of passing as a
    // host without a port.
    if (hasPort) {
        out.port = ParsePort(port);
        if (!out.port) return std::nullopt;
    }
    out.host = std::string(host);
    return out;
}

}  // namespace GVX
