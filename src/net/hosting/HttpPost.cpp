/*
 * Performs one blocking HTTP request per call with libcurl and keeps no state between calls beyond
 * the library's global set-up. A transfer that fails leaves an error text and no status, which is
 * how callers tell an unreachable server from a refusing one. FormEncode prepares values for form
 * bodies.
 */
#include "net/hosting/HttpPost.h"

#include <curl/curl.h>

#include <memory>

namespace net::hosting {
namespace {

// libcurl may deliver a body in several pieces, none of them null-terminated, hence the explicit
// length. Returning any other count would make it abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

HttpReply SendHttp(const HttpRequest& request) {
    // A function-local static is initialized once even when threads race, so the global set-up
    // finishes before the first handle is made.
    static CurlGlobal global;
    HttpReply reply;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        reply.error = "cannot start an HTTP request";
        return reply;
    }
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    if (request.method != "GET")
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    // libcurl does not copy the list, so it has to live until the transfer is over; the owner then
    // frees it on either return.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    // Keeps libcurl's time-outs from using signals, which matters because requests also run on
    // threads other than the main one.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    if (!request.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
    if (request.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // The custom verb replaces the POST that setting a body implies. The body is not copied
        // either, and its explicit size lets it contain null bytes.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        reply.error = curl_easy_strerror(rc);
        // A transfer that broke midway may have left part of a body behind.
        reply.body.clear();
        return reply;
    }
    // Statuses such as 404 also arrive here, because libcurl counts them as completed transfers;
    // callers test ok().
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

std::string FormEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would index outside the digit table.
    for (unsigned char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            // Each remaining byte becomes a percent sign and two hex digits: a space (0x20) gives
            // %20, and a two-byte UTF-8 character such as C3 A9 gives %C3%A9.
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace net::hosting
