/*
 * Turns bytes into padded Base64 text and back. Encoding joins three bytes into a 24-bit number
 * and cuts it into four 6-bit indexes; decoding drops blanks, checks the length, then feeds 6-bit
 * values through a bit accumulator. Decoding failures leave through one helper that logs the
 * reason and returns a fresh result, so bytes decoded up to then are discarded.
 */
#include "core/kit/KitEncrypt.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"

namespace Kit {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

KitResult<std::string> decodeFailure(std::string why) {
    engine::Log::error(engine::Log::format("There is an error in decoding : {0}", {why}));
    KitResult<std::string> r;
    r.ok = false;
    r.error = std::move(why);
    return r;
}

}  // namespace

std::string KitEncrypt::Base64Encode(std::string_view plainText) {
    std::string out;
    if (plainText.empty()) return out;
    out.reserve((plainText.size() + 2) / 3 * 4);
    size_t i = 0;
    // The step through unsigned char keeps bytes of 0x80 and above from being sign-extended, which
    // would set the bits of their neighbours.
    auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(plainText[k])); };
    for (; i + 3 <= plainText.size(); i += 3) {
        uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = plainText.size() - i;
    if (rest == 1) {
        // "M" is 0x4D, which gives the indexes 19 and 16 and so "TQ==".
        uint32_t n = byte(i) << 16;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = byte(i) << 16 | byte(i + 1) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

KitResult<std::string> KitEncrypt::Base64Decode(std::string_view encrtypedValue) {
    std::string chars;
    chars.reserve(encrtypedValue.size());
    for (char c : encrtypedValue)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') chars += c;
    if (chars.size() % 4 != 0) return decodeFailure("the length is not a multiple of 4");

    // Only the last two places count as padding. An '=' elsewhere reaches sextet() and is refused,
    // so "A===" fails.
    size_t padding = 0;
    if (!chars.empty() && chars.back() == '=') ++padding;
    if (chars.size() >= 2 && chars[chars.size() - 2] == '=') ++padding;

    KitResult<std::string> r;
    r.value.reserve(chars.size() / 4 * 3);
    const size_t dataChars = chars.size() - padding;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < dataChars; ++i) {
        int v = sextet(chars[i]);
        if (v < 0) return decodeFailure("a character outside the Base64 alphabet");
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // "TQ==" brings in 12 bits: one byte, 0x4D, goes out and the 4 bits left over are dropped.
        if (bits >= 8) {
            bits -= 8;
            r.value += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return r;
}

}  // namespace Kit
