#pragma once
// UTF-8 byte sequences: the length a lead byte announces, and whole-text validation.
#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Bytes of the sequence that starts with this byte (1 to 4); a stray continuation or
    // invalid byte counts as a sequence of its own.
    static size_t sequenceLength(unsigned char lead) {
        if (lead < 0x80) return 1;
        if ((lead >> 5) == 0x6) return 2;
        if ((lead >> 4) == 0xE) return 3;
        if ((lead >> 3) == 0x1E) return 4;
        return 1;
    }

    // Well-formed UTF-8: no truncated sequence, no overlong form, no surrogate, nothing past
    // U+10FFFF.
    static bool isValid(std::string_view s);
};

} // namespace engine
