// The tree's data model: key order, push keys, the handed-back forms of values (lists,
// maps, whole numbers, value text, raw JSON) and the path and data checks.
#include <algorithm>
#include <set>

#include "services/database/DbPath.h"
#include "services/database/PushIdGenerator.h"
#include "tests/services/database/DatabaseFixture.h"

using namespace qtest;
using services::DatabaseErrorCode;

namespace {

class DatabaseValuesTest : public DatabaseFixture {};

std::vector<std::string> childKeys(const services::DataSnapshot& s) {
    std::vector<std::string> out;
    for (const auto& c : s.children()) out.push_back(c.key());
    return out;
}

TEST_F(DatabaseValuesTest, ChildrenComeInKeyOrder) {
    struct Case {
        std::vector<std::string> keys;      // as written
        std::vector<std::string> expected;  // as read back
    };
    const std::vector<Case> cases = {
        {{"2-x", "10-x", "1-x", "0-x"}, {"0-x", "1-x", "10-x", "2-x"}},      // description keys sort as text
        {{"10", "9", "21", "0"}, {"0", "9", "10", "21"}},                  // sub-category numbers sort numerically
        {{"12_2024", "01_2025", "11_2024"}, {"01_2025", "11_2024", "12_2024"}},  // month keys sort as text
        {{"a", "-1", "5", "01", "-0", "B"}, {"-1", "5", "-0", "01", "B", "a"}},  // integers first, then bytes
        {{"2147483648", "2147483647", "-2147483648"}, {"-2147483648", "2147483647", "2147483648"}},  // int32 bounds
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        json obj = json::object();
        for (const auto& k : cases[i].keys) obj[k] = 1;
        std::string path = "users/u1/order" + std::to_string(i);
        ASSERT_TRUE(finish(db->set(path, obj)));
        EXPECT_EQ(childKeys(read(path)), cases[i].expected) << "case " << i;
        // Raw JSON lists members in the same order; first and last child follow it too.
        auto snap = read(path);
        EXPECT_EQ(snap.firstChild().key(), cases[i].expected.front());
        EXPECT_EQ(snap.lastChild().key(), cases[i].expected.back());
        std::string rawText = *snap.rawJson();
        size_t pos = 0;
        for (const auto& k : cases[i].expected) {
            size_t at = rawText.find("\"" + k + "\"", pos);
            ASSERT_NE(at, std::string::npos) << rawText;
            pos = at;
        }
    }
}

TEST_F(DatabaseValuesTest, PushKeysSortInCreationOrder) {
    // Same millisecond, and a clock that goes back: keys still strictly increase.
    services::PushIdGenerator gen(42);
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i) keys.push_back(gen.next(kDeviceMs));
    for (int i = 0; i < 50; ++i) keys.push_back(gen.next(kDeviceMs - 5000));
    for (int i = 0; i < 50; ++i) keys.push_back(gen.next(kDeviceMs + 1 + i));
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(keys[i].size(), 20u);
        ASSERT_EQ(keys[i].find_first_not_of(services::PushIdGenerator::kAlphabet), std::string::npos);
        if (i) {
            ASSERT_TRUE(services::DbPath::keyLess(keys[i - 1], keys[i])) << keys[i - 1] << " " << keys[i];
        }
    }
    // Through the database: the last child of a push list is the newest entry.
    auto list = db->reference("users/u1/gameScores/Math/historical");
    std::vector<std::string> made;
    for (int i = 0; i < 40; ++i) {
        auto ref = list.push();
        made.push_back(ref.key());
        ref.setValue(json{{"score", i}});
        if (i % 7 == 0) engine::DeviceClock::advanceMs(1);
    }
    pump();
    auto snap = read("users/u1/gameScores/Math/historical");
    EXPECT_EQ(childKeys(snap), made);
    EXPECT_EQ(snap.lastChild().child("score").valueText(), "39");
    EXPECT_EQ(snap.childAt(snap.childrenCount() - 3).child("score").valueText(), "37");
}

TEST_F(DatabaseValuesTest, ListsAndMapsComeBackInTheirHandedBackForm) {
    struct Case {
        json written;
        json expected;  // value() as plain JSON
    };
    const std::vector<Case> cases = {
        {json::array({1, 2, 3}), json::array({1, 2, 3})},
        {json::array({true, nullptr, false}), json::array({true, nullptr, false})},  // a null element leaves a hole
        {json{{"0", "a"}, {"2", "c"}}, json::array({"a", nullptr, "c"})},          // more than half present
        {json{{"1", "x"}}, json::array({nullptr, "x"})},
        {json{{"2", 5.5}}, json{{"2", 5.5}}},                                       // too sparse: a map
        {json{{"0", 1}, {"01", 2}}, json{{"0", 1}, {"01", 2}}},                     // "01" is no index
        {json{{"-1", 1}}, json{{"-1", 1}}},
        {json{{"b", 1}, {"a", json{{"x", true}}}}, json{{"a", json{{"x", true}}}, {"b", 1}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string path = "users/u1/v" + std::to_string(i);
        ASSERT_TRUE(finish(db->set(path, cases[i].written)));
        EXPECT_EQ(json(read(path).value()), cases[i].expected) << "case " << i;
    }
    // Five main categories written child-wise for a user who never had the reset.
    ASSERT_TRUE(finish(db->set("users/u1/cognitiveActivity/mainCategoryPlayTime/3", 2.5)));
    EXPECT_TRUE(read("users/u1/cognitiveActivity/mainCategoryPlayTime").value().is_object());
    ASSERT_TRUE(finish(db->set("users/u1/cognitiveActivity/mainCategoryPlayTime/1", 1)));
    EXPECT_EQ(json(read("users/u1/cognitiveActivity/mainCategoryPlayTime").value()), json::array({nullptr, 1, nullptr, 2.5}));
}

TEST_F(DatabaseValuesTest, NumbersBooleansAndTextHaveTheirInvariantForms) {
    struct Case {
        json written;
        std::string text;
        std::string rawJson;
        bool integer;
    };
    const std::vector<Case> cases = {
        {2.0, "2", "2", true},                      // whole doubles read back as integers
        {-0.0, "0", "0", true},
        {2.5, "2.5", "2.5", false},
        {static_cast<double>(0.1f), "0.10000000149011612", "0.10000000149011612", false},  // float32 widened
        {1e20, "1e+20", "1e+20", false},            // beyond 2^53 it stays a double
        {int64_t{9007199254740993}, "9007199254740993", "9007199254740993", true},
        {true, "True", "true", false},
        {false, "False", "false", false},
        {"12:30", "12:30", "\"12:30\"", false},
        {"x\"y", "x\"y", "\"x\\\"y\"", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string path = "users/u1/n" + std::to_string(i);
        ASSERT_TRUE(finish(db->set(path, cases[i].written)));
        auto s = read(path);
        EXPECT_EQ(s.valueText(), cases[i].text) << "case " << i;
        EXPECT_EQ(*s.rawJson(), cases[i].rawJson) << "case " << i;
        EXPECT_EQ(s.value().is_number_integer(), cases[i].integer) << "case " << i;
    }
    // A whole record: integers stay integers, members in key order, compact.
    ASSERT_TRUE(finish(db->setRawJson("users/u1/streak",
                                      R"({"week":[0,0,0,0,0,0,0],"lastCompletedDayIndex":-1,"activeStreak":3.0})")));
    EXPECT_EQ(raw("users/u1/streak"), R"({"activeStreak":3,"lastCompletedDayIndex":-1,"week":[0,0,0,0,0,0,0]})");
    EXPECT_EQ(read("users/u1/streak/activeStreak").rawJson(), "3");
    EXPECT_FALSE(read("users/u1/streak/none").rawJson().has_value());
    EXPECT_EQ(read("users/u1/streak/none").valueText(), "");
}

TEST_F(DatabaseValuesTest, EmptyValuesDeleteAndEmptyParentsDisappear) {
    ASSERT_TRUE(finish(db->set("users/u1/stats/G/descriptions", json{{"0-a", "A "}})));
    ASSERT_TRUE(finish(db->set("users/u1/stats/G/descriptions", json::object())));
    EXPECT_FALSE(read("users/u1/stats/G/descriptions").exists());
    EXPECT_FALSE(read("users/u1/stats").exists());  // nothing else was under it

    ASSERT_TRUE(finish(db->set("users/u1/streak", json{{"week", json::array()}, {"activeStreak", 0}})));
    EXPECT_FALSE(read("users/u1/streak").hasChild("week"));
    EXPECT_TRUE(read("users/u1/streak").hasChild("activeStreak"));

    ASSERT_TRUE(finish(db->set("users/u1/a/b/c", 1)));
    ASSERT_TRUE(finish(db->remove("users/u1/a/b/c")));
    EXPECT_FALSE(read("users/u1/a").exists());

    // A scalar on the way down becomes a map; a value below a scalar is absent.
    ASSERT_TRUE(finish(db->set("users/u1/s", 5)));
    EXPECT_FALSE(read("users/u1/s/x").exists());
    ASSERT_TRUE(finish(db->set("users/u1/s/x", 1)));
    EXPECT_EQ(raw("users/u1/s"), R"({"x":1})");
}

TEST_F(DatabaseValuesTest, InvalidPathsAndDataFailBeforeAnythingIsWritten) {
    EventLog log;
    db->addValueListener("users/u1", log.fn());
    pump();
    ASSERT_EQ(log.size(), 1u);

    const std::vector<std::string> badPaths = {
        "",                       // an empty text
        "users//x",               // an empty key (a missing id)
        "users/u1/a.b", "users/u1/a#b", "users/u1/a$", "users/u1/a[", "users/u1/a]",
        "users/u1/a\x01",
        "users/u1/" + std::string(769, 'k'),
        "users/u1/\xff\xfe",      // not UTF-8
        "users/u1/.info",
    };
    std::string deep = "users/u1";
    for (int i = 0; i < 31; ++i) deep += "/d";
    std::vector<std::string> all = badPaths;
    all.push_back(deep);  // 33 keys
    for (const auto& p : all) {
        auto t = db->set(p, 1);
        EXPECT_TRUE(t.isFaulted()) << p;
        EXPECT_EQ(codeOf(t.error()), DatabaseErrorCode::InvalidPath) << p;
        EXPECT_EQ(codeOf(db->updateChildren(p, json{{"x", 1}}).error()), DatabaseErrorCode::InvalidPath) << p;
        EXPECT_EQ(codeOf(db->get(p).error()), DatabaseErrorCode::InvalidPath) << p;
    }
    EXPECT_EQ(codeOf(db->updateChildren("users/u1", json{{"a//b", 1}}).error()), DatabaseErrorCode::InvalidPath);
    EXPECT_EQ(codeOf(db->updateChildren("users/u1", json{{"a", 1}, {"a/b", 2}}).error()), DatabaseErrorCode::InvalidData);

    for (const char* text : {"", "{", "{'a':1}", "[1,]", "{\"a\":1}}", "nul", "\"\xff\""}) {
        auto t = db->setRawJson("users/u1/r", text);
        EXPECT_EQ(codeOf(t.error()), DatabaseErrorCode::InvalidJson) << text;
    }
    // Outside JSON nested far too deep is refused, not a crash.
    std::string deepText = std::string(100000, '[') + "1" + std::string(100000, ']');
    EXPECT_EQ(codeOf(db->setRawJson("users/u1/r", deepText).error()), DatabaseErrorCode::InvalidData);
    const std::vector<json> badData = {
        json{{"a.b", 1}},
        json{{"ok", json{{"x/y", 1}}}},
        json{{"n", std::numeric_limits<double>::quiet_NaN()}},
        json{{"t", json{{".sv", "now"}}}},
        json{{"t", json{{".sv", json{{"increment", "1"}}}}}},
        json{{"s", std::string("\xc3\x28")}},
    };
    for (const auto& v : badData) {
        EXPECT_EQ(codeOf(db->set("users/u1/d", v).error()), DatabaseErrorCode::InvalidData) << v.dump(-1, ' ', false, json::error_handler_t::replace);
    }

    pump();
    EXPECT_EQ(log.size(), 1u);                   // no listener event
    EXPECT_FALSE(db->serverValue("users/u1").exists());
    EXPECT_FALSE(db->localValue("users/u1").exists());
    EXPECT_EQ(db->pendingWriteCount(), 0u);

    // Leading and trailing "/" add nothing; a reference to "" is invalid.
    auto root = db->rootReference();
    EXPECT_EQ(root.child("/").child("users").child("u1/").path(), "users/u1");
    EXPECT_FALSE(root.child("users").child("").isValid());
    auto t = root.child("users").child("").child("x").setValue(1);
    EXPECT_EQ(codeOf(t.error()), DatabaseErrorCode::InvalidPath);
    EXPECT_TRUE(finish(root.child("/").child("users").child("u1").child("k").setValue(1)));
    EXPECT_EQ(raw("users/u1"), R"({"k":1})");
}

TEST_F(DatabaseValuesTest, SnapshotsAreSharedAndNeverChange) {
    json entries = json::object();
    for (int i = 0; i < 2000; ++i) entries[std::to_string(100000 + i)] = json{{"score", i}};
    ASSERT_TRUE(finish(db->set("users/u1/gameScores/G/historical", entries)));
    auto before = read("users/u1");
    auto again = read("users/u1");
    EXPECT_EQ(before.node(), again.node());  // a full re-read is the same shared tree
    ASSERT_TRUE(finish(db->set("users/u1/gameScores/G/historical/200000", json{{"score", -1}})));
    auto after = read("users/u1");
    EXPECT_EQ(before.child("gameScores/G/historical").childrenCount(), 2000u);
    EXPECT_EQ(after.child("gameScores/G/historical").childrenCount(), 2001u);
    // The untouched entries are shared between the two versions.
    EXPECT_EQ(before.child("gameScores/G/historical/100007").node(), after.child("gameScores/G/historical/100007").node());
}

} // namespace
