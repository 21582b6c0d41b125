// UTF-8 sequence lengths and validation.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using engine::Utf8;

namespace {

// Bytes that cannot start a sequence give 1 and not 0, so a caller that steps through text by this
// length still gets past them.
TEST(Utf8, LeadBytesAnnounceTheirLength) {
    EXPECT_EQ(Utf8::sequenceLength('a'), 1u);
    EXPECT_EQ(Utf8::sequenceLength(0xC3), 2u);  // é
    EXPECT_EQ(Utf8::sequenceLength(0xE2), 3u);  // €
    EXPECT_EQ(Utf8::sequenceLength(0xF0), 4u);  // emoji
    EXPECT_EQ(Utf8::sequenceLength(0x80), 1u);  // stray continuation stands alone
    EXPECT_EQ(Utf8::sequenceLength(0xFF), 1u);
}

TEST(Utf8, Validation) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The overlong C0 AF would decode to 2F, a plain slash that fits in one byte. ED A0 80 would
    // give U+D800, and F4 90 80 80 gives U+110000, one past the highest code point.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC3", false},              // truncated
        {"\xE2\x82", false},          // truncated
        {"\x80", false},              // lone continuation
        {"\xC3\x28", false},          // bad continuation
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xFF", false},
    };
    // PrintToString shows broken bytes as escapes in the failure message.
    for (const auto& c : cases) EXPECT_EQ(Utf8::isValid(c.text), c.valid) << testing::PrintToString(c.text);
}

}  // namespace
