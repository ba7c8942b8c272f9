#pragma once
// Writes every request the service receives to a file, one JSON object a
// line, before it is answered: "method", "target" (path and query as sent),
// "headers" (a list of [name, value] pairs), "body" (the body as text, bytes
// that are not UTF-8 replaced) and "bodyBase64" (the exact bytes). Tests read
// it to see what a client sent. The header list comes from the HTTP
// library's parse, which orders headers by name (case ignored) and keeps
// repeated ones in their order; the exact wire order of different names is
// not kept.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace backend {

class RequestRecorder {
public:
    explicit RequestRecorder(const std::filesystem::path& file);
    void record(const httplib::Request& request);

private:
    std::mutex lock_;
    std::ofstream out_;
};

} // namespace backend
