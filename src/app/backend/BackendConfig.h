#pragma once
// Where the backend is and how the client talks to it: the two base
// addresses, the one CA file the client trusts, the app's identity fields
// and the client's timings. A host sets it once before the first request;
// every request reads a copy when it starts.
#include <chrono>
#include <cstdint>
#include <string>

namespace GVX {

struct BackendConfig {
    using ms = std::chrono::milliseconds;

    // "https://" addresses ending in "/".
    std::string mainBaseAddress = "https://localhost/";
    std::string datapackBaseAddress = "https://localhost/";
    // The only certificate authority trusted for the backend (PEM). Empty
    // means the system's store; certificate checks are never turned off.
    std::string caFile;

    // Sent with every client POST.
    std::string appVersion = "1.0.0";
    std::string applicationIdentifier = "com.gvx.football";

    // Every exchange gives up after this long.
    ms requestTimeout = std::chrono::seconds(30);
    // How often a running exchange is checked for completion.
    ms completionPoll = ms(100);
    // The blocking POST: attempts and the pause after each empty reply.
    int blockingAttempts = 3;
    ms blockingRetryPause = ms(5000);
    // Failed start-up loads (customer record, catalogues): the first pause,
    // doubled after each further failure, and the number of attempts.
    ms loadRetryFirstDelay = ms(1000);
    int loadRetryAttempts = 5;

    static BackendConfig Get();
    static void Set(const BackendConfig& config);
};

}  // namespace GVX
