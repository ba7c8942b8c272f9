/*
 * Makes an RSA key pair with OpenSSL as PEM text and keeps it in two files. The private file alone
 * decides the path: if it exists, both files are read, otherwise a pair is generated in memory,
 * written out and returned. A key that cannot be made, written or read raises std::runtime_error.
 */
#include "RsaKeyPair.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace backend {
namespace {

std::string bioText(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, which has no ending zero and goes away with the
    // BIO, so the text is copied by length.
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(length));
}

// Writes the text to a new file with the given permission bits.
void writeFile(const std::filesystem::path& file, const std::string& text, mode_t mode) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) throw std::runtime_error("cannot write " + file.string());
    std::size_t written = 0;
    // write may take fewer bytes than asked: if 1000 of 1700 go out, the next turn sends the other
    // 700.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + file.string());
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

} // namespace

std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RsaKeyPair RsaKeyPair::generate() {
    // The smart pointers free the key and both BIOs on the throwing paths too.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    if (!key) throw std::runtime_error("cannot generate an RSA key");
    std::unique_ptr<BIO, decltype(&BIO_free)> priv(BIO_new(BIO_s_mem()), &BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> pub(BIO_new(BIO_s_mem()), &BIO_free);
    // No cipher or passphrase is given, so the private PEM can be loaded later without a password.
    if (!priv || !pub || PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_PUBKEY(pub.get(), key.get()) != 1)
        throw std::runtime_error("cannot write an RSA key");
    return {bioText(priv.get()), bioText(pub.get())};
}

RsaKeyPair RsaKeyPair::loadOrCreate(const std::filesystem::path& folder, const std::string& name) {
    const auto privateFile = folder / (name + ".pem");
    const auto publicFile = folder / (name + ".pub.pem");
    if (!std::filesystem::exists(privateFile)) {
        // Does nothing when the folder is already there.
        std::filesystem::create_directories(folder);
        RsaKeyPair pair = generate();
        writeFile(privateFile, pair.privatePem, 0600);
        writeFile(publicFile, pair.publicPem, 0644);
        // The pair in memory is the same text that was just written, so it is not read back.
        return pair;
    }
    return {readTextFile(privateFile), readTextFile(publicFile)};
}

} // namespace backend
