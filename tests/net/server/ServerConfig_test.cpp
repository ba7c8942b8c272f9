// The server decides the match length and reads its secrets from files;
// state messages are raw DEFLATE streams.
#include "net/ClientPlug.h"
#include "net/server/ServerConfig.h"
#include "net/server/StateCompression.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <fstream>
#include <limits>

using namespace net::server;

TEST(ServerConfig, AMatchLengthFromOutsideIsClampedAndNonsenseFallsBack) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        double requested, fallback, expected;
    } cases[] = {
        {3.0, 2.0, 3.0},   {0.01, 2.0, 1.0}, {500.0, 2.0, 90.0}, {nan, 2.0, 2.0},  {inf, 2.0, 2.0},
        {-inf, 2.0, 2.0},  {0.0, 5.0, 5.0},  {-1.0, 5.0, 5.0},   {nan, nan, 3.0},  {0.0, 0.2, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampMatchTime(c.requested, c.fallback), c.expected) << c.requested << " / " << c.fallback;
}

TEST(ServerConfig, KeysComeFromTheirOwnFilesAndFaultsNameTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("matchday_servercfg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "key.pem") << "-----BEGIN PRIVATE KEY-----\nabc\n-----END PRIVATE KEY-----\n";
    std::ofstream(folder / "chat.token") << "xoxb-123\n";
    std::ofstream(folder / "server.json") << nlohmann::json{{"backendAddress", "https://localhost:9"},
                                                            {"signingKeyFile", (folder / "key.pem").string()},
                                                            {"chatAddress", "http://127.0.0.1:1/"},
                                                            {"chatTokenFile", (folder / "chat.token").string()},
                                                            {"matchTime", 0.1},
                                                            {"seed", 42}}
                                                 .dump();
    const auto config = ServerConfig::FromFile(folder / "server.json");
    EXPECT_EQ(config.backend.baseAddress, "https://localhost:9/");
    EXPECT_EQ(config.backend.issuer.audience, "https://localhost:9");
    EXPECT_NE(config.backend.privateKeyPem.find("abc"), std::string::npos);
    EXPECT_EQ(config.chat.token, "xoxb-123");
    EXPECT_EQ(config.matchTime, 1.0);
    EXPECT_EQ(config.seed, 42);
    EXPECT_EQ(ServerConfig().seed, 8170);

    std::ofstream(folder / "bad.json") << R"({"signingKeyFile": "/no/such/key.pem"})";
    std::ofstream(folder / "wrong.json") << R"({"matchTime": "long"})";
    for (const char* name : {"bad.json", "wrong.json", "missing.json"})
        try {
            ServerConfig::FromFile(folder / name);
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name == std::string("bad.json") ? "key.pem" : name), std::string::npos)
                << e.what();
        }
    std::filesystem::remove_all(folder);
}

TEST(StateCompression, AStateIsARawDeflateStreamTheClientReads) {
    std::vector<std::uint8_t> state(5000);
    for (std::size_t i = 0; i < state.size(); ++i) state[i] = static_cast<std::uint8_t>((i * 7) % 13);
    const auto message = DeflateRaw(state);
    EXPECT_LT(message.size(), state.size());
    EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(message, 1 << 20), state);
    // A plain inflater reads it as raw DEFLATE and nothing else (no zlib header).
    z_stream stream{};
    ASSERT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::vector<std::uint8_t> out(state.size());
    stream.next_in = const_cast<Bytef*>(message.data());
    stream.avail_in = static_cast<uInt>(message.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    inflateEnd(&stream);
    EXPECT_EQ(out, state);
    // The client refuses what is beyond its limit, cut short, or no stream at all.
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(message, 100), std::runtime_error);
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(std::span(message).first(message.size() / 2), 1 << 20), std::runtime_error);
    const std::vector<std::uint8_t> junk(64, 0xFF);
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(junk, 1 << 20), std::runtime_error);
}
