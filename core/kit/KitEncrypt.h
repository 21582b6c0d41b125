#pragma once
// Base64 text encoding and decoding (standard alphabet, with padding).
//
// Despite the class name this is an ENCODING, not encryption: anyone can decode it. Never
// use it to protect passwords, tokens or any other secret.
#include <string>
#include <string_view>

#include "core/kit/KitResult.h"

namespace Kit {

class KitEncrypt {
public:
    // Empty text for empty input, else the Base64 encoding of the text's bytes (UTF-8).
    static std::string Base64Encode(std::string_view plainText);
    // The text of the decoded bytes. Blanks and line breaks are skipped; anything else that
    // is not Base64 (a foreign character, a wrong length, misplaced padding) gives ok ==
    // false, and the failure is logged.
    static KitResult<std::string> Base64Decode(std::string_view encrtypedValue);
};

}  // namespace Kit
