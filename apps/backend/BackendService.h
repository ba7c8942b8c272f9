#pragma once
// The local backend service: HTTPS on loopback (cpp-httplib with OpenSSL),
// one path per endpoint ("https://host:port/<Endpoint>"), JSON bodies and
// replies. Every request but the sign-in is authenticated: a POST by the
// identity fields "uid" and "token" of its body, a GET by an
// "Authorization: Bearer <identity token>" header, a server-role call by a
// bearer token of the match server. See docs/backend.md.
#include "BackendConfig.h"
#include "BackendState.h"
#include "Endpoint.h"
#include "RequestRecorder.h"

#include <memory>
#include <string>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace backend {

class BackendService {
public:
    explicit BackendService(BackendConfig config);
    ~BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    // Binds the configured host and port (0: a free one) and gives the port.
    int bind();
    // Serves until stop(); call after bind().
    void serve();
    void stop();

    const BackendConfig& config() const { return state_.config; }

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    BackendState state_;
    EndpointTable endpoints_;
    std::unique_ptr<RequestRecorder> recorder_;
    std::unique_ptr<httplib::SSLServer> server_;
};

} // namespace backend
