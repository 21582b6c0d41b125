/*
 * Makes the raw nonce and the digest for an Apple sign-in with libsodium. The raw string is
 * generated first and then hashed. Both functions throw std::runtime_error when the library cannot
 * start, so no weak nonce is ever returned.
 */
#include "services/auth/providers/SHA256NonceGenerator.h"

#include <sodium.h>

#include <stdexcept>

namespace services {
namespace {
constexpr char kCharset[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
// Every value from 0 to 63 is used as an index, so a shorter set would let the terminating zero
// into a nonce.
static_assert(sizeof(kCharset) - 1 == 64, "the nonce character set has 64 entries");
} // namespace

std::string SHA256NonceGenerator::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    if (sodium_init() < 0) throw std::runtime_error("secure random generator unavailable");
    std::string out;
    out.reserve(static_cast<size_t>(length));
    size_t remaining = static_cast<size_t>(length);
    while (remaining > 0) {
        unsigned char bytes[16];
        for (unsigned char& b : bytes) randombytes_buf(&b, 1);
        for (unsigned char b : bytes) {
            if (remaining == 0) break;
            // Bytes of 64 and above are dropped, which keeps each character equally likely. About
            // one byte in four passes, so 32 characters take around eight rounds of 16.
            if (b < 64) {
                out.push_back(kCharset[b]);
                --remaining;
            }
        }
        sodium_memzero(bytes, sizeof bytes);
    }
    return out;
}

std::string SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    if (sodium_init() < 0) throw std::runtime_error("crypto library unavailable");
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return std::string(hex, crypto_hash_sha256_BYTES * 2);
}

} // namespace services
