// Base64 encoding: the standard vectors, text round trips and refused input.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/kit/KitEncrypt.h"
#include "engine/core/Log.h"

using Kit::KitEncrypt;

// Three bytes become four characters. A remainder of one byte is padded with two equal signs and a
// remainder of two bytes with one.
TEST(KitEncrypt, StandardVectorsAndRoundTrips) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of each literal. As a plain C string, the last row would
    // end at its zero byte.
    const std::pair<std::string, std::string> vectors[] = {
        {""s, ""s},           {"f"s, "Zg=="s},         {"fo"s, "Zm8="s},     {"foo"s, "Zm9v"s},
        {"foob"s, "Zm9vYg=="s}, {"fooba"s, "Zm9vYmE="s}, {"foobar"s, "Zm9vYmFy"s},
        {"\xc3\xa7\xc4\x9f\xc3\xbc"s, "w6fEn8O8"s},  // UTF-8 text
        {"\xff\x00?"s, "/wA/"s},                       // any bytes, a zero byte included
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(KitEncrypt::Base64Encode(plain), encoded);
        auto back = KitEncrypt::Base64Decode(encoded);
        ASSERT_TRUE(back.ok) << encoded;
        EXPECT_EQ(back.value, plain);
    }
    // Line breaks and blanks inside or after the text are skipped, not refused.
    EXPECT_EQ(KitEncrypt::Base64Decode("Zm9v\r\nYmFy ").value, "foobar");
}

TEST(KitEncrypt, InvalidInputIsAnErrorResult) {
    engine::LogCapture log;
    // Covers a wrong length, characters outside the alphabet and misplaced or surplus padding. The
    // count below expects one log line for each input.
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "=Zg=", "Z===", "Zm9vY-Fy"}) {
        auto r = KitEncrypt::Base64Decode(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_TRUE(r.value.empty()) << bad;
    }
    EXPECT_EQ(log.count("There is an error in decoding : "), 6);
}
