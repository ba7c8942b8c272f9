/*
 * Runs blocking libcurl transfers on a shared pool of eight threads. Start queues an exchange and
 * returns at once; a pool thread then calls Perform, stores the outcome and raises the done flag
 * last. RunInBackground puts other work on the same pool, so long jobs there take threads away
 * from exchanges. Perform reports libcurl failures as fields of the outcome.
 */
#include "app/backend/HttpExchange.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace GVX {

namespace {

// libcurl needs its global set-up before other use, so both the pool and Perform ask for it;
// call_once runs it for the first caller and makes concurrent ones wait.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may call this many times per reply, each time with one piece of the body; returning a
// count other than the one received would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// A fixed pool of network threads; the pool lives until the program ends
// and finishes the exchanges it has started before it joins.
class NetworkThreads {
public:
    static NetworkThreads& Instance() {
        static NetworkThreads pool;
        return pool;
    }
    void Run(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        wake_.notify_one();
    }
    ~NetworkThreads() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    static constexpr int threadCount = 8;
    NetworkThreads() {
        globalInit();
        for (int i = 0; i < threadCount; ++i) threads_.emplace_back([this] { loop(); });
    }
    void loop() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !work_.empty(); });
                // The queue can be empty here only when stopping, so work still queued at shutdown
                // is run before the threads end.
                if (work_.empty()) return;
                work = std::move(work_.front());
                work_.pop_front();
            }
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace

namespace {
std::atomic<int> exchangesRunning{0};
}  // namespace

int HttpExchange::Running() { return exchangesRunning.load(std::memory_order_acquire); }

HttpOutcome HttpExchange::Perform(const HttpRequest& request) {
    exchangesRunning.fetch_add(1, std::memory_order_acq_rel);
    // Lowers the count on each return path, the early one included. Exchanges still waiting in the
    // queue aren't counted.
    struct Ended {
        ~Ended() { exchangesRunning.fetch_sub(1, std::memory_order_acq_rel); }
    } ended;
    globalInit();
    HttpOutcome out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "HTTP client could not start";
        out.networkError = true;
        return out;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // The client sets no header beyond its own list: no "Expect" round trip.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for time-outs, which don't mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
        // Drops the default certificate directory too, so that only caFile decides which
        // authorities count.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must stay unchanged until the
        // transfer ends; the explicit size lets it hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = curl_easy_perform(curl);
    // Two kinds of failure: a failed transfer sets networkError, while a 404 reply doesn't and
    // gives status 404, error "HTTP/1.1 404" and its body.
    if (code != CURLE_OK) {
        out.networkError = true;
        out.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
        if (out.status >= 400) out.error = "HTTP/1.1 " + std::to_string(out.status);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return out;
}

std::shared_ptr<HttpExchange> HttpExchange::Start(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    // The captured pointer keeps the exchange alive even if the caller drops its own.
    NetworkThreads::Instance().Run([exchange] {
        exchange->outcome_ = Perform(exchange->request_);
        // Stored after the outcome with release order: a thread that reads true with acquire order
        // also sees the finished outcome.
        exchange->done_.store(true, std::memory_order_release);
    });
    return exchange;
}

void HttpExchange::RunInBackground(std::function<void()> work) { NetworkThreads::Instance().Run(std::move(work)); }

}  // namespace GVX
