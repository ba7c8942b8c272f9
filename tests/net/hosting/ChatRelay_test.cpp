// The error relay posts to a real webhook receiver (a process of its own
// on loopback) and never throws or hangs when nothing answers.
#include "net/hosting/ChatRelay.h"
#include "net/hosting/PortSelection.h"
#include "net/hosting/ServerLog.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace net::hosting;

namespace {

// A webhook receiver in a child process: answers every request with the
// given status and appends each request's body (one a line) to a file.
class WebhookReceiver {
public:
    // The socket is bound and listening before the fork, so a client may connect as soon as the
    // constructor returns: the kernel queues the connection until the child accepts it. The port
    // is left at zero, which lets the kernel pick a free one.
    WebhookReceiver(std::filesystem::path file, int status) : file_(std::move(file)) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(fd, 8);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        // getsockname has replaced the zero port with the one the kernel chose. It is read before
        // the fork because the parent needs it for address().
        port_ = ntohs(address.sin_port);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child never leaves this loop, so it cannot fall through into the test code it
            // was forked from. It ends only by a signal.
            for (;;) {
                const int client = ::accept(fd, nullptr, nullptr);
                std::string request;
                char buffer[4096];
                // Total request size in bytes, headers included; npos means the end of the headers
                // has not arrived yet.
                std::size_t need = std::string::npos;
                while (need == std::string::npos || request.size() < need) {
                    const ssize_t got = ::read(client, buffer, sizeof buffer);
                    if (got <= 0) break;
                    request.append(buffer, static_cast<std::size_t>(got));
                    const auto end = request.find("\r\n\r\n");
                    if (end != std::string::npos && need == std::string::npos) {
                        const auto length = request.find("Content-Length: ");
                        // Headers ending at offset 150 with "Content-Length: 90" give 150 + 4 + 90
                        // = 244 bytes to wait for. The 16 skips the header name, colon and space;
                        // with no such header the body counts as empty.
                        need = end + 4 + (length == std::string::npos ? 0 : std::stoul(request.substr(length + 16)));
                    }
                }
                // Written before the reply, and the temporary stream closes at the end of the
                // statement, so a client that has its answer will find its body in the file.
                std::ofstream(file_, std::ios::app) << request.substr(request.find("\r\n\r\n") + 4) << "\n";
                const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                          " X\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}";
                ::write(client, reply.data(), reply.size());
                ::close(client);
            }
        }
        ::close(fd);
    }
    // SIGKILL because the child loops forever; waitpid then reaps it so that no zombie outlives
    // the test.
    ~WebhookReceiver() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/chat.postMessage"; }
    std::string received() const {
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path file_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace

TEST(ChatRelay, AnErrorLineReachesTheWebhookAsAForm) {
    const auto file = std::filesystem::temp_directory_path() / ("matchday_webhook_" + std::to_string(::getpid()));
    // The receiver appends, so a file left by an earlier run with the same process id would break
    // the exact comparison below.
    std::filesystem::remove(file);
    WebhookReceiver receiver(file, 200);
    // Declared before the relay, whose callback holds a reference to it, and so destroyed after
    // it.
    std::vector<std::string> console;
    auto relay = std::make_shared<ChatRelay>(ChatRelayConfig{receiver.address(), "xoxb-secret", "logs-errors", "", 3000},
                                             [&](const std::string& line) { console.push_back(line); });
    ServerLog log(relay);
    log.Error(" PROCESSREADY FAILED. a & b");
    // The error prefix ends in a space and the message starts with one, hence the two %20 after
    // "ERROR%3A". The ampersand must become %26, or it would start a new form field. Nothing waits
    // here, so the post has to be complete when Error returns.
    EXPECT_EQ(receiver.received(), "token=xoxb-secret&channel=logs-errors&as_user=true&text=ERROR%3A%20%20PROCESSREADY%20FAILED.%20a%20%26%20b\n");
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0], "inside send msg to slack");
    EXPECT_EQ(console[1], "{\"ok\":true}");
    std::filesystem::remove(file);
}

TEST(ChatRelay, AnUnreachableOrRefusingChatServiceNeverThrows) {
    const auto file = std::filesystem::temp_directory_path() / ("matchday_webhook_r_" + std::to_string(::getpid()));
    WebhookReceiver refusing(file, 404);
    // Stays in scope through the loop, which keeps the port held while the cases run.
    auto closed = SelectServerPort(20000, 30000);  // held but never answering: a connection waits
    ASSERT_TRUE(closed);
    const struct {
        const char* what;
        std::string address;
    } cases[] = {
        {"refused post", refusing.address()},
        {"nothing listening", "http://127.0.0.1:1/api/chat.postMessage"},
        {"listener that never answers", "http://127.0.0.1:" + std::to_string(closed->port()) + "/"},
        {"no such host", "http://no-such-host.invalid/"},
        {"no address configured", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatRelay relay({c.address, "t", "logs-errors", "", 500}, [](const std::string&) {});
        // The 404 reply carries the same {"ok":true} body as a 200, so for that case the status
        // has to decide the result.
        EXPECT_FALSE(relay.Post("ERROR: x"));
    }
    std::filesystem::remove(file);
}
