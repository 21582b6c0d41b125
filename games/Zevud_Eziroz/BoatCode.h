#pragma once
// A boat's code: `Length` dots and dashes, held as a number and shown as rich text.
//
// Bit i of Code (from the least significant) is the i-th symbol counted from the end of the
// text; a 1 is a dash, a 0 a dot. The first symbol of the text is therefore the most
// significant bit: with Length 3, code 6 (1 1 0) reads dash, dash, dot.
//
// The text has one inline sprite tag per symbol, 15 characters each: sprite 0 of a label's
// sprite sheet is the dash, sprite 1 the dot, both tinted by the label's colour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel_VazozirorEvuv {

class BoatCode {
public:
    static constexpr std::string_view Dash = "<sprite=0 tint>";
    static constexpr std::string_view Dot = "<sprite=1 tint>";
    static constexpr size_t SymbolLength = 15;

    int32_t Code = 0;
    int32_t Length = 0;
    std::string String;

    BoatCode() = default;
    BoatCode(int32_t code, int32_t length);
    // Reads the code from keyed text (see GetCode) and rebuilds the text from it.
    BoatCode(const std::string& codeString, int32_t length);

    // The text of a code: Length symbols, the most significant bit first.
    std::string GetString(int32_t code) const;
    // The code of a text, read from its end: up to Length symbols of 15 characters, a dash
    // tag a 1 bit and anything else a 0 bit. A text shorter than Length symbols gives only
    // the symbols it holds.
    int32_t GetCode(const std::string& str) const;
};

} // namespace Quorvel_VazozirorEvuv
