/*
 * Turns a request into one JSON line with its tokens replaced and appends it to a file that is
 * rotated by size. The tokens are gathered first, then one lambda replaces them in the target, the
 * header values and the body. All of this happens before the lock is taken, so threads share only
 * the file, its stream and the byte count. Rotation reopens the file through the same routine as
 * the constructor.
 */
#include "RequestRecorder.h"

#include "Base64Text.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the token's own
    // start is not scanned again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The tokens a request carries: its bearer header and the body's token members.
std::vector<std::string> tokensOf(const httplib::Request& request) {
    std::vector<std::string> tokens;
    const std::string bearer = request.get_header_value("Authorization");
    // "Bearer " is seven characters; the size test skips a header with nothing after it, since an
    // empty token cannot be searched for.
    if (bearer.rfind("Bearer ", 0) == 0 && bearer.size() > 7) tokens.push_back(bearer.substr(7));
    // With exceptions off, a body that is not JSON gives a discarded value, which is no object, so
    // just the bearer token is kept.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_object())
        for (const char* member : {"token", "idToken", "refreshToken"})
            if (const auto found = body.find(member); found != body.end() && found->is_string() && !found->empty())
                tokens.push_back(found->get<std::string>());
    return tokens;
}

} // namespace

std::string redactedToken(const std::string& token) {
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    // Two separate dots are needed: "a.b.c" becomes "a.b.redacted", while "abc" and "a.b" become
    // "redacted".
    if (first == std::string::npos || first == last) return "redacted";
    return token.substr(0, last) + ".redacted";
}

RequestRecorder::RequestRecorder(const std::filesystem::path& file) : file_(file) { open(); }

void RequestRecorder::open() {
    // Made owner-only before anything is written, an existing file included.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot write the request record " + file_.string());
    }
    ::close(fd);
    out_.close();
    out_.clear();
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) throw std::runtime_error("cannot write the request record " + file_.string());
    std::error_code ignored;
    // Bytes already in the file count towards the limit, so a restart does not begin the count
    // anew.
    const auto size = std::filesystem::file_size(file_, ignored);
    written_ = ignored ? 0 : static_cast<std::size_t>(size);
}

void RequestRecorder::record(const httplib::Request& request) {
    const auto tokens = tokensOf(request);
    auto redact = [&tokens](std::string text) {
        for (const auto& token : tokens) replaceAll(text, token, redactedToken(token));
        return text;
    };
    nlohmann::json headers = nlohmann::json::array();
    // These four entries are added by httplib to describe the connection; they are not headers the
    // client sent.
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            headers.push_back({name, redact(value)});
    // Redacted before it is cut: a token across the cut would otherwise
    // keep its first part in clear.
    std::string body = redact(request.body);
    const bool cut = body.size() > kLargestRecordedBody;
    if (cut) body.resize(kLargestRecordedBody);
    nlohmann::json line = {{"method", request.method},
                           {"target", redact(request.target)},
                           {"headers", std::move(headers)},
                           {"body", body},
                           {"bodyBase64", base64(body)}};
    if (cut) line["bodyCut"] = true;
    // Without the replace handler, dump would throw on bytes that are not UTF-8, such as a
    // character split by the cut. Line breaks inside strings are escaped, so the record stays on
    // one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard<std::mutex> guard(lock_);
    // The 1 is the newline. With 67108000 bytes written, a text of 863 just fills the limit of
    // 67108864 and one of 864 rotates. An empty file takes a line of any length.
    if (written_ > 0 && written_ + text.size() + 1 > kLargestRecord) {
        out_.close();
        std::error_code ignored;
        // If the rename fails, open() appends to the same file and takes its real size again, so
        // recording goes on.
        std::filesystem::rename(file_, file_.string() + ".1", ignored);
        open();
    }
    out_ << text << '\n';
    out_.flush();
    written_ += text.size() + 1;
}

} // namespace backend
