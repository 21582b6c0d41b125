// Reading and writing JSON text: empty input with its warnings, lists inside objects
// (the text tables' form), and indented output that reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kit/KitJson.h"
#include "core/models/LocalizationItemModel.h"
#include "core/models/WorkoutModel.h"
#include "engine/core/Log.h"

using Kit::KitJson;

// Input without content gives a successful result, so callers must look at the value and not just
// at ok.
TEST(KitJson, EmptyInputNeverFails) {
    engine::LogCapture log;
    // An empty array is a valid answer, so it gives no warning, unlike blank text.
    auto emptyArray = KitJson::_DeserializeList<WorkoutModel>("[]");
    EXPECT_TRUE(emptyArray.ok);
    EXPECT_TRUE(emptyArray.value.empty());
    EXPECT_FALSE(log.contains("There is nothing to return"));

    for (const char* blank : {"", "  \n\t"}) {
        // Both counts below are meant per input, so the messages of the previous round have to go
        // first.
        log.clear();
        auto list = KitJson::_DeserializeList<WorkoutModel>(blank);
        EXPECT_TRUE(list.ok);
        EXPECT_TRUE(list.value.empty());
        EXPECT_EQ(log.count("There is nothing to return"), 1);

        // A blank object yields no value at all, where a blank list yields an empty list; each has
        // its own warning.
        auto one = KitJson::_DeserializeObject<std::vector<LocalizationItemModel>>(blank);
        EXPECT_TRUE(one.ok);
        EXPECT_FALSE(one.value.has_value());
        EXPECT_EQ(log.count("Your string is empty for deserialization."), 1);
    }
    EXPECT_TRUE(KitJson::_DeserializeList<int>("null").value.empty());
    EXPECT_FALSE(KitJson::_DeserializeObject<WorkoutModel>("null").value.has_value());
}

TEST(KitJson, ReadsListsValuesAndWritesIndentedText) {
    // The three leading bytes are skipped before parsing. The second row lacks a key and is kept
    // with an empty one.
    auto table = KitJson::_DeserializeObject<std::vector<LocalizationItemModel>>(
        "\xEF\xBB\xBF[{\"key\": \"a\", \"value\": \"A\"}, {\"value\": \"only value\"}]");  // with a byte-order mark
    // The value is dereferenced below, so the test must stop here when reading failed.
    ASSERT_TRUE(table.ok) << table.error;
    ASSERT_TRUE(table.value.has_value());
    EXPECT_EQ(*table.value, (std::vector<LocalizationItemModel>{{"a", "A"}, {"", "only value"}}));

    // A number written with a zero fraction is accepted as an integer.
    EXPECT_EQ(KitJson::_DeserializeObject<int>("4.0").value, 4);
    EXPECT_EQ(KitJson::_DeserializeList<std::string>(R"(["x", "y"])").value, (std::vector<std::string>{"x", "y"}));

    const std::vector<LocalizationItemModel> rows{{"k1", "v1"}, {"k2", "line\nbreak"}};
    const std::string text = KitJson::_SerializeList(rows);
    // Pins the exact layout: two blanks per level, no line break at the end, and the break inside
    // the value written as an escape.
    EXPECT_EQ(text, "[\n  {\n    \"key\": \"k1\",\n    \"value\": \"v1\"\n  },\n  {\n    \"key\": \"k2\",\n    \"value\": \"line\\nbreak\"\n  }\n]");
    EXPECT_EQ(KitJson::_DeserializeList<LocalizationItemModel>(text).value, rows);
    EXPECT_EQ(KitJson::_SerializeObject(std::vector<int>{1, 2}), "[\n  1,\n  2\n]");
}

TEST(KitJson, AParseErrorQuotesOnlyAShortEscapedExcerptOfTheText) {
    // An unterminated string of 100 kB holding a control character: the parser's reason
    // quotes what it read last, which would be all of it.
    const std::string text = "[{\"key\": \"" + std::string(100000, 'x') + "\x1b[2J";
    auto r = KitJson::_DeserializeList<LocalizationItemModel>(text);
    ASSERT_FALSE(r.ok);
    // The input exceeds 100000 characters, so a message that quoted it whole would fail this limit
    // by far.
    EXPECT_LT(r.error.size(), 300u);
    EXPECT_NE(r.error.find("parse error"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("..."), std::string::npos) << r.error;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // comparison. The check itself demands that the escape character from the input is not
    // repeated raw.
    for (char c : r.error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << r.error;
}
