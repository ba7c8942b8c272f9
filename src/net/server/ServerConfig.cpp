/*
 * Reads the JSON configuration into a ServerConfig, filling absent keys with defaults and loading
 * keys and tokens from the files it names. The steps run in order, as the token audience falls
 * back on the address read before it. Read and type errors leave as exceptions, so a caller never
 * gets a half-filled configuration.
 */
#include "net/server/ServerConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace net::server {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// With a fallback of 3, a request of 0 or NaN gives 3, 0.5 gives 1 and 120 gives 90. A fallback
// that is not finite is itself replaced by 3, because clamp would let NaN through.
double ClampMatchTime(double requested, double fallback) {
    if (!std::isfinite(requested) || requested <= 0) requested = fallback;
    if (!std::isfinite(requested)) requested = 3.0;
    return std::clamp(requested, kMinMatchTime, kMaxMatchTime);
}

ServerConfig ServerConfig::FromFile(const std::filesystem::path& file) {
    const nlohmann::json data = nlohmann::json::parse(readFile(file), nullptr, false);
    if (!data.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    ServerConfig config;
    // An absent key takes its default, but one of the wrong type throws a JSON exception, rethrown
    // below with the file's name.
    try {
        config.backend.baseAddress = data.value("backendAddress", std::string());
        config.backend.caFile = data.value("backendCaFile", std::string());
        // A relative path is resolved against the process's working directory, not the
        // configuration file's folder.
        if (data.contains("signingKeyFile")) config.backend.privateKeyPem = readFile(data["signingKeyFile"].get<std::string>());
        config.backend.issuer.issuer = data.value("tokenIssuer", config.backend.issuer.issuer);
        config.backend.issuer.subject = data.value("tokenSubject", config.backend.issuer.subject);
        // The default is the address as written in the file, before the closing slash is added
        // below.
        config.backend.issuer.audience = data.value("tokenAudience", config.backend.baseAddress);
        config.backend.timeoutMs = data.value("backendTimeoutMs", config.backend.timeoutMs);
        if (data.contains("identityPublicKeyFile"))
            config.identityPublicKeyPem = readFile(data["identityPublicKeyFile"].get<std::string>());
        config.chat.address = data.value("chatAddress", std::string());
        if (data.contains("chatTokenFile")) config.chat.token = readFile(data["chatTokenFile"].get<std::string>());
        // A text file often ends in a newline, which would otherwise become part of the token.
        while (!config.chat.token.empty() && std::isspace(static_cast<unsigned char>(config.chat.token.back())))
            config.chat.token.pop_back();
        config.chat.channel = data.value("chatChannel", config.chat.channel);
        config.chat.caFile = data.value("chatCaFile", std::string());
        config.matchTime = ClampMatchTime(data.value("matchTime", 3.0), 3.0);
        config.developerUid = data.value("developerUid", std::string());
        // 0 becomes 1 and 50 becomes 20, so at least one attempt is always configured.
        config.resultAttempts = std::clamp(data.value("resultAttempts", 5), 1, 20);
        config.seed = data.value("seed", config.seed);
        // Left empty when the key is absent, which makes MatchSeedOf draw a seed.
        if (data.contains("matchSeed")) config.matchSeed = data["matchSeed"].get<int>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    // Call joins address and endpoint with nothing between them, so the slash has to be here.
    if (!config.backend.baseAddress.empty() && config.backend.baseAddress.back() != '/')
        config.backend.baseAddress += '/';
    return config;
}

}  // namespace net::server
