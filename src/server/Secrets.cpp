/*
 * Makes random secret texts, reduces texts to digests and compares digests; a failure of the
 * generator or the hash is thrown, not returned.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>

namespace server {

std::string NewSecretText() {
    unsigned char bytes[32];
    size_t got = 0;
    // getrandom may return fewer bytes than asked, so the loop goes on behind those already
    // filled.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) throw std::runtime_error("no random bytes for a secret");
        got += static_cast<size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(64);
    for (unsigned char b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

std::string Digest(std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), out, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // The raw bytes may include zeros, so the length has to be given.
    return std::string(reinterpret_cast<const char*>(out), length);
}

bool SameDigest(std::string_view a, std::string_view b) {
    // The sizes must match first, as CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
