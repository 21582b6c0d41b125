// Records: defaults, the database form (exact key order, round trip) and lenient reads of
// hand-made catalogue files.
#include <gtest/gtest.h>

#include "core/kit/KitJson.h"
#include "core/models/ComparisionDataModel.h"
#include "core/models/GameModel.h"
#include "core/models/GameScoreConfigModel.h"
#include "core/models/GameScoreViewModel.h"
#include "core/models/GameViewRecommendedGames.h"
#include "core/models/LocalizationItemModel.h"
#include "core/models/NotificationModel.h"
#include "core/models/OnboardingInfoModel.h"
#include "core/models/PersonalizationItemModel.h"
#include "core/models/StreakModel.h"
#include "core/models/UserModel.h"
#include "core/models/WorkoutModel.h"
#include "core/models/eGameCategoryFilterType.h"
#include "core/models/eGameMainCategory.h"
#include "core/models/eGameSubCategory.h"
#include "core/models/eTabMenu.h"
#include "engine/core/Log.h"

namespace {

// The database form dumps to exactly `expected`, and reads back to the same record, both
// from a plain and from an ordered JSON tree.
template <class T>
void expectDatabaseForm(const T& record, const std::string& expected) {
    // The expectations below sit in a shared helper, so a failure points at the same lines for
    // every record; the trace is what tells which record was being checked.
    SCOPED_TRACE(expected);
    auto j = record.toJson();
    // A plain nlohmann::json sorts its keys, which would put "email" before "userId". The texts
    // can match only if toJson returns a tree that keeps the order of insertion.
    EXPECT_EQ(j.dump(), expected);
    // Parsing into the plain type sorts the keys again, so fromJson has to find each field by name
    // and not by position.
    EXPECT_EQ(T::fromJson(nlohmann::json::parse(j.dump())), record);
    EXPECT_EQ(T::fromJson(j), record);
}

}  // namespace

TEST(RecordDefaults, NewRecordsHoldTheirStartingValues) {
    GameScoreViewModel r;
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.stat, 0);
    EXPECT_EQ(r.timestamp, 0);
    EXPECT_TRUE(r.gameId.empty());

    ComparisionDataModel c;
    // The starting numbers agree with each other in whole numbers: 43000 / 15 is 2866.67, cut to
    // 2866, and the square root of 47233333 / 14 is about 1836.8, cut to 1836. Changing one of
    // them alone breaks that.
    EXPECT_EQ(c.mean, 2866);
    EXPECT_EQ(c.standardDeviation, 1836);
    EXPECT_EQ(c.sumOfScores, 43000);
    EXPECT_EQ(c.totalSumOfSquares, 47233333);
    EXPECT_EQ(c.nCount, 15);

    StreakModel s;
    EXPECT_TRUE(s.week.empty());
    // The list is empty but already has room for a week. The standard lets a vector reserve more
    // than was asked for, hence "at least 7".
    EXPECT_GE(s.week.capacity(), 7u);
    EXPECT_EQ(s.lastCompletedDayEpoch, 0);

    // The second record needs its own parentheses, because the preprocessor would otherwise split
    // the braces at their commas into extra macro arguments.
    EXPECT_EQ(GameScoreConfigModel{}, (GameScoreConfigModel{"", 0, 0, 0, 0, 0}));
    EXPECT_FALSE(NotificationModel{}.notificationHasRead);
}

TEST(RecordDatabaseForm, EveryRecordWritesItsFieldsInDeclarationOrderAndReadsBack) {
    GameScoreViewModel score;
    score.gameId = "Math";
    score.score = 420;
    // Larger than 2147483647, so a 32-bit field anywhere on the way out or back would change it;
    // the timestamp below tests the same.
    score.stat = 9000000000LL;
    score.level = 7;
    score.timestamp = 1700000000123LL;
    // The game id is the key above the record, not a field of it.
    EXPECT_EQ(score.toJson().dump(), R"({"score":420,"stat":9000000000,"level":7,"timestamp":1700000000123})");
    // The shared helper does not fit this record: the id is not written, so what is read back
    // differs from the original until the id is put in again by hand.
    auto back = GameScoreViewModel::fromJson(score.toJson());
    EXPECT_TRUE(back.gameId.empty());
    back.gameId = "Math";
    EXPECT_EQ(back, score);

    GameModel game;
    game.gameId = "Lets_Hire";
    game.description = "Long";
    game.shortDescription = "Short";
    // Enumerations are stored as numbers and the list keeps its order: PLANNING is 12 and
    // VISUALSHORTTERMMEMORY is 0, giving [12,0]. Renumbering a value would change the meaning of
    // stored data.
    game.gameSubCategoryList = {eGameSubCategory::PLANNING, eGameSubCategory::VISUALSHORTTERMMEMORY};
    // Pairs become objects with "Key" and "Value", in list order. The space at the end of "Best
    // streak " must survive, so texts are not trimmed.
    game.statDescriptions = {{"0-numberOfWinsTotal", "Wins"}, {"1-bestStreak", "Best streak "}};
    game.isEnabled = true;
    game.gameMainCategory = 2;
    expectDatabaseForm(game,
        R"({"gameId":"Lets_Hire","description":"Long","shortDescription":"Short","gameSubCategoryList":[12,0],)"
        R"("statDescriptions":[{"Key":"0-numberOfWinsTotal","Value":"Wins"},{"Key":"1-bestStreak","Value":"Best streak "}],)"
        R"("isEnabled":true,"gameMainCategory":2})");

    expectDatabaseForm(GameScoreConfigModel{"Pacman", 10, 5, 1, -20, 1000},
        R"({"gameId":"Pacman","trueAnswerPoint":10,"falseAnswerPoint":5,"bonusPoint":1,"lowestScore":-20,"highestScore":1000})");

    WorkoutModel w;
    w.workoutID = 6;
    w.workoutDifficulty = eWorkoutDifficulty::ADVANCED;
    w.name = "Total brain workout";
    w.shortDescription = "s";
    w.description = "d";
    w.isEnabled = true;
    w.includedGames = {"Math", "Cashier"};
    w.workoutMainCategory = "Memory";
    w.recommendedRepeatInterval = 3;
    expectDatabaseForm(w,
        R"({"workoutID":6,"workoutDifficulty":1,"name":"Total brain workout","shortDescription":"s","description":"d",)"
        R"("isEnabled":true,"includedGames":["Math","Cashier"],"workoutMainCategory":"Memory","recommendedRepeatInterval":3})");

    expectDatabaseForm(ComparisionDataModel{},
        R"({"mean":2866,"standardDeviation":1836,"sumOfScores":43000,"totalSumOfSquares":47233333,"nCount":15})");

    StreakModel s;
    s.week = {0, 1700000000000LL, 0, 0, 0, 0, 0};
    // The counters get the different values 1 to 9, so two fields swapped in toJson or fromJson
    // cannot go unnoticed.
    s.lastCompletedDayIndex = 1;
    s.lastActiveDayIndex = 2;
    s.totalActiveDay = 3;
    s.activeStreak = 4;
    s.continuousCurrentStreak = 5;
    s.continuousBestStreak = 6;
    s.numberOfGamesPlayedToday = 7;
    s.numberOfGamesTarget = 8;
    s.monthlyTotalActiveDay = 9;
    s.lastCompletedDayEpoch = 1700000000000LL;
    expectDatabaseForm(s,
        R"({"week":[0,1700000000000,0,0,0,0,0],"lastCompletedDayIndex":1,"lastActiveDayIndex":2,"totalActiveDay":3,)"
        R"("activeStreak":4,"continuousCurrentStreak":5,"continuousBestStreak":6,"numberOfGamesPlayedToday":7,)"
        R"("numberOfGamesTarget":8,"monthlyTotalActiveDay":9,"lastCompletedDayEpoch":1700000000000})");
    // An empty week is written as [], not as null and not left out.
    expectDatabaseForm(StreakModel{},
        R"({"week":[],"lastCompletedDayIndex":0,"lastActiveDayIndex":0,"totalActiveDay":0,"activeStreak":0,)"
        R"("continuousCurrentStreak":0,"continuousBestStreak":0,"numberOfGamesPlayedToday":0,"numberOfGamesTarget":0,)"
        R"("monthlyTotalActiveDay":0,"lastCompletedDayEpoch":0})");

    expectDatabaseForm(UserModel{"uid1", "Ada", "ada@example.org"}, R"({"userId":"uid1","userName":"Ada","email":"ada@example.org"})");
    expectDatabaseForm(NotificationModel{"Hi", "Body \"quoted\"", true},
        R"({"notificationTitle":"Hi","notificationBody":"Body \"quoted\"","notificationHasRead":true})");
    expectDatabaseForm(LocalizationItemModel{"k", "Ünïcode ✓"}, R"({"key":"k","value":"Ünïcode ✓"})");
    expectDatabaseForm(PersonalizationItemModel{"Q?", "Pick one", {"a", "b"}, true},
        R"({"Question":"Q?","Message":"Pick one","Answers":["a","b"],"IsSingleOption":true})");
    expectDatabaseForm(OnboardingInfoModel{2, "T", {"x"}}, R"({"infoId":2,"Title":"T","infoTextList":["x"]})");
    expectDatabaseForm(GameViewRecommendedGames{{3, 27, 4}}, R"({"gamesIndexList":[3,27,4]})");
}

TEST(RecordFileForm, HandMadeCatalogueEntriesReadLeniently) {
    engine::LogCapture log;
    // Missing keys, extra keys, a key in another case, enumerations by name and number,
    // whole numbers written as floats or text, nulls, and values of the wrong type.
    const char* text = R"([
      {"gameId": "Math", "extra": {"nested": [1, 2]}, "isEnabled": true, "gameMainCategory": 2.0},
      {"GAMEID": "Cashier", "gameSubCategoryList": ["planning", 21, "NOT_A_TAG", 3.0, 1.5],
       "statDescriptions": [{"Key": "0-x", "Value": "X"}, {"key": "1-y"}], "description": null,
       "gameMainCategory": "4", "isEnabled": "True"},
      {"gameId": 42, "shortDescription": "kept", "gameMainCategory": 1.5, "isEnabled": {}},
      null,
      {"gameMainCategory": "perception"}
    ])";
    auto r = Kit::KitJson::_DeserializeList<GameModel>(text);
    ASSERT_TRUE(r.ok) << r.error;
    // Stops the test here on a wrong size, since the lines below index up to entry 4.
    ASSERT_EQ(r.value.size(), 5u);

    const GameModel& a = r.value[0];
    EXPECT_EQ(a.gameId, "Math");
    EXPECT_TRUE(a.isEnabled);
    EXPECT_EQ(a.gameMainCategory, 2);
    EXPECT_TRUE(a.gameSubCategoryList.empty());  // an entry with no list
    EXPECT_TRUE(a.statDescriptions.empty());
    EXPECT_TRUE(a.description.empty());

    const GameModel& b = r.value[1];
    EXPECT_EQ(b.gameId, "Cashier");
    // Traced by element: "planning" matches its name in any case, 21 is taken as a number,
    // "NOT_A_TAG" is skipped, 3.0 counts as 3, and 1.5 is skipped. The three that remain keep
    // their order.
    EXPECT_EQ(b.gameSubCategoryList,
              (std::vector<eGameSubCategory>{eGameSubCategory::PLANNING, eGameSubCategory::HANDEYECOORDINATION,
                                             eGameSubCategory::SHORTTIMEMEMORY}));
    ASSERT_EQ(b.statDescriptions.size(), 2u);
    EXPECT_EQ(b.statDescriptions[0], (std::pair<std::string, std::string>{"0-x", "X"}));
    // The lower-case "key" is accepted, and the absent value becomes an empty text while the pair
    // stays in the list.
    EXPECT_EQ(b.statDescriptions[1], (std::pair<std::string, std::string>{"1-y", ""}));
    EXPECT_EQ(b.gameMainCategory, 4);
    EXPECT_TRUE(b.isEnabled);

    const GameModel& c = r.value[2];  // wrong types keep the defaults, the rest is read
    // Conversion runs one way: the text "4" can fill a number, but the number 42 does not fill a
    // text.
    EXPECT_TRUE(c.gameId.empty());
    EXPECT_EQ(c.shortDescription, "kept");
    EXPECT_EQ(c.gameMainCategory, 0);
    EXPECT_FALSE(c.isEnabled);

    EXPECT_EQ(r.value[3], GameModel{});  // a null entry keeps its place as an empty entry
    // This field is a plain number, yet it also takes a category name: "perception" is stored as
    // 3.
    EXPECT_EQ(r.value[4].gameMainCategory, 3);
    EXPECT_TRUE(log.contains("JSON value of \"gameId\" has the wrong type; the default is kept"));
    // The two are "NOT_A_TAG" and 1.5 from the second entry.
    EXPECT_EQ(log.count("JSON list \"gameSubCategoryList\" holds an element of the wrong type; it is skipped"), 2);
}

TEST(RecordFileForm, NumbersOutOfRangeOrFractionalKeepTheDefault) {
    struct Case { const char* json; int64_t mean; int32_t level; };
    // Each text feeds two records, which ignore each other's key; 2866 and 1 are the defaults. Row
    // three has a fraction and a level one above the 32-bit maximum. Row four has the unsigned
    // 64-bit maximum, too big for a signed field, and a level one below the 32-bit minimum. "-5"
    // is a whole number as text, but "7x" has a letter left over. In the last row 1e300 is too
    // large, while -0.0 is accepted as 0, not replaced by 1.
    const Case cases[] = {
        {R"({"mean": 1e3, "level": 2.0})", 1000, 2},
        {R"({"mean": 9007199254740992.0, "level": 2147483647})", 9007199254740992LL, 2147483647},
        {R"({"mean": 1.25, "level": 2147483648})", 2866, 1},
        {R"({"mean": 18446744073709551615, "level": -2147483649})", 2866, 1},
        {R"({"mean": "-5", "level": "7x"})", -5, 1},
        {R"({"mean": 1e300, "level": -0.0})", 2866, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto j = nlohmann::json::parse(c.json);
        EXPECT_EQ(ComparisionDataModel::fromJson(j).mean, c.mean);
        EXPECT_EQ(GameScoreViewModel::fromJson(j).level, c.level);
    }
}

TEST(RecordFileForm, InvalidOrMisshapenTextIsAnErrorResultNotACrash) {
    engine::LogCapture log;
    // The first five are not valid JSON. The sixth is valid but an object where a list is needed,
    // and the last three are lists whose elements are neither objects nor null.
    const char* bad[] = {"{", "[1,", "not json", R"([{"gameId": "a"}] trailing)", "\xff\xfe", R"({"gameId":"a"})",
                         R"([1, 2])", R"(["a"])", R"([[]])"};
    for (const char* t : bad) {
        SCOPED_TRACE(t);
        auto r = Kit::KitJson::_DeserializeList<GameModel>(t);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        // A failed read gives no partial list: the good first entry before "trailing" is dropped
        // as well.
        EXPECT_TRUE(r.value.empty());
    }
    auto o = Kit::KitJson::_DeserializeObject<std::vector<LocalizationItemModel>>(R"({"key": 1})");
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.value.has_value());
    EXPECT_FALSE(Kit::KitJson::_DeserializeObject<WorkoutModel>("[]").ok);
    EXPECT_FALSE(Kit::KitJson::_DeserializeObject<int>("\"x\"").ok);
    EXPECT_FALSE(log.contains("There is nothing to return"));
}

TEST(RecordFileForm, EnumerationNamesAreKnownForEveryValue) {
    EXPECT_EQ(enumName(eGameSubCategory::DIVIEDATTENTION), "DIVIEDATTENTION");
    // Names match without regard to case in both directions, but only as a whole: "MEMORYX" does
    // not pass for MEMORY.
    EXPECT_EQ(enumFromName<eGameCategoryFilterType>("all"), eGameCategoryFilterType::ALL);
    EXPECT_EQ(enumFromName<eTabMenu>("SETTINGS"), eTabMenu::Settings);
    EXPECT_FALSE(enumFromName<eGameMainCategory>("MEMORYX").has_value());
    EXPECT_EQ(EnumNames<eGameSubCategory>::entries.size(), 22u);
    // Place i in the name table must hold the value i, so the values run from 0 to 21 without gaps
    // or repeats.
    for (size_t i = 0; i < EnumNames<eGameSubCategory>::entries.size(); ++i)
        EXPECT_EQ(enumValue(EnumNames<eGameSubCategory>::entries[i].first), static_cast<int32_t>(i));
}
