#pragma once
// An RSA key pair kept as two PEM files in a folder of the service: made on
// first use (the private half readable by its owner only), read as they are
// afterwards. The identity-token key lives this way in the data folder.
#include <filesystem>
#include <string>

namespace backend {

struct RsaKeyPair {
    std::string privatePem;
    std::string publicPem;

    // Reads <folder>/<name>.pem and <folder>/<name>.pub.pem, making both first
    // when the private one is missing.
    static RsaKeyPair loadOrCreate(const std::filesystem::path& folder, const std::string& name);
    // A fresh 2048-bit pair, kept in memory only.
    static RsaKeyPair generate();
};

// The whole file as text; throws std::runtime_error naming the file when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

} // namespace backend
