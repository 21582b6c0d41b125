/*
 * Converts between a code's number and its tag text, both ways working from the last symbol and
 * bit 0.
 */
#include "games/Zevud_Eziroz/BoatCode.h"

namespace Quorvel_VazozirorEvuv {

// GetString reads Length, so Length has to stay declared before String.
BoatCode::BoatCode(int32_t code, int32_t length) : Code(code), Length(length), String(GetString(code)) {}

BoatCode::BoatCode(const std::string& codeString, int32_t length) : Length(length) {
    Code = GetCode(codeString);
    String = GetString(Code);
}

std::string BoatCode::GetString(int32_t code) const {
    std::string s;
    for (int32_t i = 0; i < Length; ++i) {
        s.insert(0, (code & 1) ? Dash : Dot);
        code /= 2;
    }
    return s;
}

int32_t BoatCode::GetCode(const std::string& str) const {
    int32_t code = 0;
    for (int32_t i = 0; i < Length; ++i) {
        // With Length 3, a text of 30 characters gives starts 15 and 0, then -15, which ends the
        // loop.
        const long long start = static_cast<long long>(str.size()) - static_cast<long long>(SymbolLength) * (i + 1);
        if (start < 0) break;
        if (std::string_view(str).substr(static_cast<size_t>(start), SymbolLength) == Dash) code += int32_t{1} << i;
    }
    return code;
}

} // namespace Quorvel_VazozirorEvuv
