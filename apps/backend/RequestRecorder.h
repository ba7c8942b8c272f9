#pragma once
// Writes every request the service receives to a file, one JSON object a
// line, before it is answered: "method", "target" (path and query as sent),
// "headers" (a list of [name, value] pairs), "body" (the body as text, bytes
// that are not UTF-8 replaced) and "bodyBase64" (the bytes). Tests read it
// to see what a client sent. The header list comes from the HTTP library's
// parse, which orders headers by name (case ignored) and keeps repeated ones
// in their order; the exact wire order of different names is not kept.
//
// The record holds no credential: every token of the request (a bearer
// header, the body's "token", "idToken" and "refreshToken") is redacted
// wherever it appears, in the headers, the body and its bytes alike. A
// signed token keeps its header and claims, which are no secret, and loses
// its signature ("<header>.<claims>.redacted"); any other token becomes
// "redacted". The file is readable by its owner alone, and it is bounded:
// a body is recorded up to kLargestRecordedBody bytes ("bodyCut" then
// says so), and a file that reaches kLargestRecord bytes is moved aside to
// "<file>.1" (replacing the one before) and a new one is begun.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace backend {

// The token as the record keeps it.
std::string redactedToken(const std::string& token);

class RequestRecorder {
public:
    static constexpr std::size_t kLargestRecordedBody = 256 * 1024;
    static constexpr std::size_t kLargestRecord = 64 * 1024 * 1024;

    explicit RequestRecorder(const std::filesystem::path& file);
    void record(const httplib::Request& request);

private:
    void open();

    std::filesystem::path file_;
    std::mutex lock_;
    std::ofstream out_;
    std::size_t written_ = 0;
};

} // namespace backend
