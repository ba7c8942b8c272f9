// A typed network address is read as host and port before anything connects
// to it; whatever is not one (paths, schemes, blanks, ports out of range,
// broken numbers) is refused whole.
#include "app/util/HostPort.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using GVX::HostPort;

// Each address is parsed and then written out again, so the table covers both directions.
TEST(HostPort, AddressesAreReadAsHostAndPort) {
    struct Case {
        const char* text;
        const char* host;
        int port;  // 0: none given
        // The written form has lost the surrounding blanks. It puts the brackets back around an
        // IPv6 host, which is stored without them, and has no colon when no port was given.
        const char* written;
    } cases[] = {
        {"192.168.0.7", "192.168.0.7", 0, "192.168.0.7"},
        {"  10.0.0.4:7777 \n", "10.0.0.4", 7777, "10.0.0.4:7777"},
        {"match-server.local:1600", "match-server.local", 1600, "match-server.local:1600"},
        {"localhost", "localhost", 0, "localhost"},
        {"0.0.0.0:65535", "0.0.0.0", 65535, "0.0.0.0:65535"},
        {"[::1]:1600", "::1", 1600, "[::1]:1600"},
        {"[fe80::1:2]", "fe80::1:2", 0, "[fe80::1:2]"},
        {"[::ffff:10.0.0.1]:9", "::ffff:10.0.0.1", 9, "[::ffff:10.0.0.1]:9"},
        {"[1:2:3:4:5:6:7:8]:80", "1:2:3:4:5:6:7:8", 80, "[1:2:3:4:5:6:7:8]:80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<HostPort> a = HostPort::Parse(c.text);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->host, c.host);
        // The table's 0 is turned into an empty optional here, since a port of 0 is itself refused
        // by the parser.
        EXPECT_EQ(a->port, c.port ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(c.port)) : std::nullopt);
        EXPECT_EQ(a->ToString(), c.written);
    }
}

TEST(HostPort, WhatIsNoAddressIsRefused) {
    // Blanks are dropped only at the two ends, so one before the colon is refused. A host made
    // only of numbers and dots must be a full IPv4 address, with four parts up to 255 and no
    // leading zero. An IPv6 address needs its brackets even without a port.
    for (const char* text : {
             "", "   ", ":1600", "10.0.0.4:", "10.0.0.4:0", "10.0.0.4:65536", "10.0.0.4:99999999", "10.0.0.4:+80",
             "10.0.0.4:80:90", "10.0.0.4 :80", "256.1.1.1", "1.2.3", "1.2.3.4.5", "01.2.3.4", "1..2.3",
             "http://10.0.0.4:80", "../etc/passwd", "/tmp/socket", "host/path", "host name", "-host", "host-",
             "a..b", "host.", "exa_mple.com", "[::1", "[::1]x", "::1", "[1:2:3:4:5:6:7:8:9]", "[1::2::3]",
             "[12345::1]", "[:1]", "10.0.0.4\n:80",
         }) {
        EXPECT_FALSE(HostPort::Parse(text)) << '"' << text << '"';
    }
    // A label may have 63 characters and a whole name 253. Three labels with their dots take 192,
    // so a last part of 61 just fits and one of 62 does not.
    const std::string label(63, 'a');
    EXPECT_TRUE(HostPort::Parse(label + "." + label + "." + label + "." + std::string(61, 'b')));
    EXPECT_FALSE(HostPort::Parse(label + "." + label + "." + label + "." + std::string(62, 'b'))) << "254 long";
    EXPECT_FALSE(HostPort::Parse(std::string(64, 'a'))) << "a label of 64";
}
