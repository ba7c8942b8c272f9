// The backend's request record on its own, without the service: a token is
// redacted wherever the body carries it, also where the body is cut at the
// record's largest body; the file is its owner's alone, an existing one
// included; and a file that would pass the record's largest size is moved
// aside and a new one begun.
#include "RequestRecorder.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RequestRecord : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("request_record_" + std::to_string(::getpid()));
    fs::path file = dir / "requests.jsonl";
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static httplib::Request Post(std::string body) {
        httplib::Request request;
        request.method = "POST";
        request.target = "/gvx_SaveUser";
        request.body = std::move(body);
        return request;
    }
    // The first or last bytes of a file (the moved record is large).
    static std::string Part(const fs::path& p, bool last, std::size_t n = 4096) {
        std::ifstream in(p, std::ios::binary);
        const auto size = static_cast<std::size_t>(fs::file_size(p));
        const std::size_t from = last && size > n ? size - n : 0;
        in.seekg(static_cast<std::streamoff>(from));
        std::string text(std::min(n, size - from), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }
    static std::string Text(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(RequestRecord, ATokenIsRedactedWhereverTheBodyHoldsItAndWhereTheBodyIsCut) {
    const std::string signature = "SIG" + std::string(37, 'q');
    const std::string token = "eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiJ1c2VyLTEifQ." + signature;
    const std::string refresh = "refresh-secret-0123456789";
    struct Case {
        const char* what;
        std::size_t padding;  // the filler before the token's second copy
    };
    // The second copy of the token runs across the cut, its signature
    // beginning a few bytes before it (a cut made before redacting kept
    // those in clear); or it stands well inside the body.
    const std::size_t cut = backend::RequestRecorder::kLargestRecordedBody;
    const std::size_t beforeSignature = token.size() - signature.size();
    for (const Case& c : {Case{"across the cut", cut - beforeSignature - 6}, Case{"inside the body", 1000}}) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        {
            backend::RequestRecorder recorder(file);
            // {"token":"<t>","refreshToken":"<r>","note":"<filler><t>..."}
            const std::string head = "{\"token\":\"" + token + "\",\"refreshToken\":\"" + refresh + "\",\"note\":\"";
            std::string body = head + std::string(c.padding - head.size(), 'x') + token + std::string(2000, 'y') + "\"}";
            httplib::Request request = Post(body);
            request.headers.emplace("Authorization", "Bearer " + token);
            recorder.record(request);
        }
        const std::string recorded = Text(file);
        ASSERT_FALSE(recorded.empty());
        EXPECT_EQ(recorded.find("SIGq"), std::string::npos) << "a part of the token's signature is in clear";
        EXPECT_EQ(recorded.find(refresh), std::string::npos);
        const auto line = nlohmann::json::parse(recorded.substr(0, recorded.find('\n')));
        EXPECT_NE(line["body"].get<std::string>().find(backend::redactedToken(token)), std::string::npos);
        EXPECT_EQ(line.value("bodyCut", false), c.padding > 1000);
        EXPECT_LE(line["body"].get<std::string>().size(), cut);
    }
}

TEST_F(RequestRecord, TheFileIsItsOwnersAloneAndAFullOneIsMovedAside) {
    // An existing record readable by all, near its largest size (a sparse
    // file: nothing of that size is written).
    {
        std::ofstream(file) << "{\"old\":true}\n";
    }
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::resize_file(file, backend::RequestRecorder::kLargestRecord - 1000);
    backend::RequestRecorder recorder(file);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    recorder.record(Post("{\"first\":1}"));  // still fits: appended
    EXPECT_FALSE(fs::exists(dir / "requests.jsonl.1"));
    recorder.record(Post("{\"second\":2," + std::string(2000, ' ') + "\"pad\":0}"));  // would pass the largest size
    ASSERT_TRUE(fs::exists(dir / "requests.jsonl.1"));
    EXPECT_EQ(Part(dir / "requests.jsonl.1", false).rfind("{\"old\":true}", 0), 0u) << "the full file is the one moved aside";
    EXPECT_NE(Part(dir / "requests.jsonl.1", true).find("first"), std::string::npos);
    const std::string begun = Text(file);
    EXPECT_EQ(nlohmann::json::parse(begun.substr(0, begun.find('\n')))["target"], "/gvx_SaveUser");
    EXPECT_NE(begun.find("second"), std::string::npos);
    EXPECT_EQ(begun.find("first"), std::string::npos);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}
