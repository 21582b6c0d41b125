// Checks the shipped catalogue, preset and text-table files under the data folder: they parse,
// their records have the fields the loaders read, and the files agree with each other (workouts,
// tutorials and score configurations name games of the catalogue; the remote configuration's
// default recommended indexes land on enabled games).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "tests/support/EngineFixture.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The catalogue manager puts three empty entries before the games of the file.
constexpr int kFirstGameIndex = 3;

// The catalogue must hold exactly these 39 ids. They are compared as a set, so their order here is
// free, but a game added to or removed from the catalogue needs the same change here and in the
// tests that expect 42 entries.
const std::vector<std::string> kWiredGameIds = {
    "Riroz_Avava", "Zevud_Eziroz", "Zoda_Zu_Dodi", "Rurudi_Zurezudazo", "Ziruz_Erozoro",
    "Dudoder_Ader", "Vadu_Vorudar", "Ru_Dozu_Ro_Dadov", "VED_ad_Arareve", "Math",
    "Zudod_Ezazozu", "Rodada_Dovo", "Vazoziror_Evuv", "Darozov_Irave", "Doz_Aza",
    "Zara_Vuzevovad", "Vozozi_Ruzazevu", "Zeriz_Iridev", "Lets_Hire", "Rhythm_Of_Forest",
    "A_Way_To_Home", "Garbage_Hunt", "Redovurer_Edaredo", "Vidiruva_Riro", "Happy_Holidays",
    "To_Be_or_Not_To_Be", "Public_Transport", "Grand_Tour", "Mini_Golf", "Bid_Battle",
    "Table_Tennis", "Stock_It_Up", "Electro_Birds", "Icy_Road", "Highway_Control",
    "Cashier", "Penguins", "Airport_Craft", "Pacman"};

// Analytics names of the workouts, indexed by workoutID.
const std::vector<std::string> kWorkoutAnalyticsNames = {
    "Memory_booster", "Deep_focus", "Train_your_perceptual_skills", "Be_a_better_problem_solver",
    "Train_hand_eye_coordination", "Morning_brain_warm_up", "Total_brain_workout",
    "Quick_stretching", "A_piece_of_cake", "Intense_Workout", "Enhance_your_driving_skills",
    "Coffee_break", "Zoom_games"};

// Workout names that the badge conditions compare against exactly.
const std::vector<std::string> kBadgeWorkoutNames = {
    "Coffee Break", "Zoom Games", "Quick Stretching", "Total Brain Workout", "Morning Brain Warm up"};

// Built-in default of the recommended games of the day (catalogue indexes, Sunday first).
constexpr const char* kRecommendedGamesDefault =
    "[ [21, 22, 23], [22, 23, 24], [24, 25, 26], [25, 26, 27], [11, 23, 13], [21, 23, 25], [22, 24, 26] ]";

// Workout positions the onboarding's fit test can suggest.
const std::vector<int> kSuggestedWorkoutPositions = {1, 3, 4, 9};

// Tutorial item counts the games address by position.
const std::map<std::string, size_t> kTutorialItemCounts = {
    {"Rodada_Dovo", 5}, {"Vazoziror_Evuv", 7}, {"Happy_Holidays", 3}, {"Grand_Tour", 5},
    {"Public_Transport", 3}};

// Keys each game reads from its own text table.
const std::map<std::string, std::vector<std::string>> kSceneTableKeys = {
    {"Riroz_Avava", {"correctMoves"}},
    {"Zevud_Eziroz", {"morseHint"}},
    {"Ziruz_Erozoro", {"time"}},
    {"Zoda_Zu_Dodi", {"submit"}},
    {"Rurudi_Zurezudazo", {"harbourClosed"}},
    {"Dudoder_Ader", {"depth"}},
    {"Vadu_Vorudar", {"ready"}},
    {"Rodada_Dovo", {"getReady"}},
    {"Darozov_Irave", {"getReady", "nextWave"}},
    {"Doz_Aza", {"star"}},
    {"Happy_Holidays", {"suitcase"}},
    {"Grand_Tour", {"level", "score", "continue"}},
    {"Public_Transport",
     {"numberOfPassengersToGetOff", "numberOfTotalPassengers", "level", "completed", "areYouReady"}},
    {"To_Be_or_Not_To_Be",
     {"red", "blue", "green", "orange", "black", "thisIs", "not", "a", "ambulance", "shoe", "fish",
      "toothbrush", "apple", "mouse", "elephant", "cup", "camera", "brush", "guitar", "eyeglass",
      "giftBox", "watch", "necktie", "joystick", "scissors", "bus", "palette", "gramophone", "radio",
      "tshirt", "comb", "chicken", "telephone", "ball", "bag", "sock", "hat", "umbrella"}},
};

// Games that score a running sum of their configured points.
const std::vector<std::string> kConfiguredScoreGames = {"Pacman", "Airport_Craft"};

// Covers the whole id, so an empty string fails, as does one with a blank, dot or slash.
const std::regex kSafeId("^[A-Za-z0-9_]+$");
// A number, a dash and a name that starts with a letter: "0-score" fits, "score", "0-" and "0-1st"
// do not.
const std::regex kStatKey("^[0-9]+-[A-Za-z][A-Za-z0-9]*$");

// The order of the test matters: reading a missing key from a const json object with [] is
// undefined, and contains() rules that out. It also gives false for values that are not objects,
// so a malformed record fails the check without throwing.
bool isText(const json& o, const char* key) { return o.contains(key) && o[key].is_string(); }
// Asks for a JSON integer, so 3 passes while 3.0 and "3" do not.
bool isInt(const json& o, const char* key) { return o.contains(key) && o[key].is_number_integer(); }

// Brings display names and analytics names to one form: "Morning_brain_warm_up" and "Morning Brain
// Warm up" both become "morning brain warm up".
std::string lowerWithBlanks(std::string s) {
    for (char& c : s) {
        if (c == '_') c = ' ';
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127; the cast to unsigned char avoids them.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Gives the tests parsed JSON in place of the game's own loaders, so the files are judged as
// written and before a loader drops or blanks a record. Nothing is cached: each call reads its
// file again, which is why tests keep the result in a local.
class GamePresetsData : public qtest::EngineFixture {
protected:
    // Reads and parses a shipped file the way the loaders address it; fails the test when absent
    // or broken and returns an empty array then.
    json resource(const std::string& path) {
        return parse(path, engine::Assets::loadTextResource(path));
    }
    json catalogue() { return parse("GameData", engine::Assets::loadAddressableTextNow("GameData")); }

    std::set<std::string> catalogueIds() {
        std::set<std::string> ids;
        // A record without an id adds an empty string to the set and is not reported here; the
        // catalogue test is the one that requires the field.
        for (const auto& g : catalogue()) ids.insert(g.value("gameId", ""));
        return ids;
    }

    std::vector<fs::path> textTableFiles() {
        std::vector<fs::path> files;
        const fs::path dir = engine::Assets::dataRoot() / "GamePresets" / "Localization";
        // With the error code, a missing folder gives an empty list where the plain form would
        // throw. The minimum number of tables checked in the first test then catches it.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified, so sorting keeps the order of the checks and their
        // failure messages the same between runs.
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    // Both failures are recorded without ending the test, which lets the method return a value.
    // The caller goes on with an empty array, and its loops then have nothing to visit.
    static json parse(const std::string& name, const std::optional<std::string>& text) {
        if (!text) {
            ADD_FAILURE() << name << " is missing";
            return json::array();
        }
        // The last argument turns exceptions off; broken text comes back as a discarded value,
        // which is tested next.
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_array()) {
            ADD_FAILURE() << name << " is not a JSON array";
            return json::array();
        }
        return j;
    }
};

// A first pass over form alone: each file has to parse and be an array. What the records hold is
// left to the tests below, which would be harder to read if the file itself were broken.
TEST_F(GamePresetsData, EveryShippedFileParsesAsAnArray) {
    for (const char* path : {"GamePresets/gameScoreConfigs", "GamePresets/Tutorial/gameTutorials",
                             "GamePresets/workouts", "GamePresets/defaultGames",
                             "GamePresets/Localization/UISharedEN"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resource(path).empty());
    }
    EXPECT_EQ(catalogue().size(), kWiredGameIds.size());
    const auto tables = textTableFiles();
    // One table for each of the 14 games with keys of their own, plus the shared one, makes at
    // least 15 files.
    EXPECT_GE(tables.size(), kSceneTableKeys.size() + 1);
    for (const auto& f : tables) {
        SCOPED_TRACE(f.string());
        auto text = engine::Assets::readFile(f);
        ASSERT_TRUE(text.has_value());
        json j = json::parse(*text, nullptr, false);
        EXPECT_FALSE(j.is_discarded());
        EXPECT_TRUE(j.is_array());
    }
}

// Walks the records in file order and checks the fields, their ranges and their uniqueness.
// Asserts guard the reads that follow them, because a missing or mistyped field would make the
// next access fail; plain expectations let one run report several wrong values.
TEST_F(GamePresetsData, CatalogueHoldsTheWiredGamesFromIndexThreeWithValidRecords) {
    const json games = catalogue();
    ASSERT_EQ(games.size(), kWiredGameIds.size());

    std::set<std::string> seen;
    std::set<int> mainCategories;
    for (size_t i = 0; i < games.size(); ++i) {
        const json& g = games[i];
        // Used for the trace, so a failure names the index the game has in the manager's list: the
        // first record is 3 and the last 41.
        const int index = kFirstGameIndex + static_cast<int>(i);
        SCOPED_TRACE("catalogue index " + std::to_string(index));
        ASSERT_TRUE(g.is_object());
        ASSERT_TRUE(isText(g, "gameId"));
        const std::string id = g["gameId"];
        EXPECT_TRUE(std::regex_match(id, kSafeId)) << id;
        // insert() reports false when the id is already there, so one call both collects the id
        // and finds a repeat.
        EXPECT_TRUE(seen.insert(id).second) << "repeated id " << id;

        ASSERT_TRUE(isText(g, "description")) << id;
        ASSERT_TRUE(isText(g, "shortDescription")) << id;
        EXPECT_FALSE(g["description"].get<std::string>().empty()) << id;
        EXPECT_FALSE(g["shortDescription"].get<std::string>().empty()) << id;
        ASSERT_TRUE(g.contains("isEnabled") && g["isEnabled"].is_boolean()) << id;
        EXPECT_TRUE(g["isEnabled"].get<bool>()) << id;

        ASSERT_TRUE(isInt(g, "gameMainCategory")) << id;
        const int main = g["gameMainCategory"];
        EXPECT_GE(main, 0) << id;
        // The main categories run from 0 to 4. Together with the count of 5 at the end, this means
        // that each of them is used by at least one game.
        EXPECT_LE(main, 4) << id;
        mainCategories.insert(main);

        // The order matters for the sub-category scores; a repeat would be counted twice.
        ASSERT_TRUE(g.contains("gameSubCategoryList") && g["gameSubCategoryList"].is_array()) << id;
        const json& subs = g["gameSubCategoryList"];
        EXPECT_FALSE(subs.empty()) << id;
        std::set<int> subSeen;
        for (const auto& s : subs) {
            ASSERT_TRUE(s.is_number_integer()) << id;
            const int v = s;
            EXPECT_GE(v, 0) << id;
            // Sub-categories run from 0 to 21, and a game needs at least one.
            EXPECT_LE(v, 21) << id;
            EXPECT_TRUE(subSeen.insert(v).second) << id << " repeats sub-category " << v;
        }

        ASSERT_TRUE(g.contains("statDescriptions") && g["statDescriptions"].is_array()) << id;
        std::set<std::string> keys;
        const json& stats = g["statDescriptions"];
        for (size_t k = 0; k < stats.size(); ++k) {
            const json& p = stats[k];
            ASSERT_TRUE(isText(p, "Key") && isText(p, "Value")) << id;
            const std::string key = p["Key"];
            EXPECT_TRUE(std::regex_match(key, kStatKey)) << id << ": " << key;
            EXPECT_TRUE(keys.insert(key).second) << id << " repeats " << key;
            EXPECT_FALSE(p["Value"].get<std::string>().empty()) << id << ": " << key;
            if (k == 0) {
                // rfind with position 0 matches at the very start and nowhere else: "0-score"
                // gives 0, while "10-level" gives npos although it contains "0-". Only the first
                // key is tied to the number 0; a game without stat descriptions passes.
                EXPECT_EQ(key.rfind("0-", 0), 0u) << id << ": the headline comes first";
            }
        }
    }
    // Equal sets, along with the equal sizes asserted above, rule out missing, extra and repeated
    // games at once.
    EXPECT_EQ(seen, std::set<std::string>(kWiredGameIds.begin(), kWiredGameIds.end()));
    EXPECT_EQ(mainCategories.size(), 5u) << "every main category has games";
}

// The comparison is deep: the order of fields within an object does not count, the order of the
// games does. A change to one of the two files therefore has to be made in the other as well.
TEST_F(GamePresetsData, OlderDefaultGamesFileMatchesTheCatalogue) {
    EXPECT_TRUE(resource("GamePresets/defaultGames") == catalogue()) << "defaultGames differs from GameData";
}

// The defaults are list indexes, not file positions, so 3 is taken off before the file is read: 21
// looks at record 18, and the highest, 27, at record 24. Moving a game in the catalogue changes
// which one is recommended without failing here, as long as the one now there is enabled.
TEST_F(GamePresetsData, RecommendedGameDefaultsLandOnEnabledGames) {
    const json games = catalogue();
    const json days = json::parse(kRecommendedGamesDefault);
    ASSERT_EQ(days.size(), 7u);
    for (const auto& day : days) {
        for (const auto& v : day) {
            const int index = v;
            SCOPED_TRACE("index " + std::to_string(index));
            // Both bounds are asserted before the access. An index below 3 would name an empty
            // entry, and one past the end is undefined on a const json array.
            ASSERT_GE(index, kFirstGameIndex);
            ASSERT_LT(index - kFirstGameIndex, static_cast<int>(games.size()));
            EXPECT_TRUE(games[index - kFirstGameIndex].value("isEnabled", false));
        }
    }
}

// Checks each workout against the name expected at its position and its games against the
// catalogue. Position, workoutID and the list of analytics names have to move together, so a
// workout can't be inserted in the middle without renumbering those after it.
TEST_F(GamePresetsData, WorkoutsAreTheThirteenNamedOnesWithCatalogueGames) {
    const json workouts = resource("GamePresets/workouts");
    const std::set<std::string> ids = catalogueIds();
    ASSERT_EQ(workouts.size(), kWorkoutAnalyticsNames.size());

    std::set<std::string> names;
    std::set<int> difficulties;
    for (size_t i = 0; i < workouts.size(); ++i) {
        const json& w = workouts[i];
        SCOPED_TRACE("workout " + std::to_string(i));
        // The position is what the onboarding suggests; the id indexes pictures and analytics names.
        ASSERT_TRUE(isInt(w, "workoutID"));
        EXPECT_EQ(w["workoutID"].get<int>(), static_cast<int>(i));

        ASSERT_TRUE(isText(w, "name"));
        const std::string name = w["name"];
        // Case and underscores are evened out on both sides, so this ties the words of the name to
        // the position and leaves the exact spelling to the badge names further down.
        EXPECT_EQ(lowerWithBlanks(name), lowerWithBlanks(kWorkoutAnalyticsNames[i]));
        // The name keys the workout's last-played date: no path characters.
        EXPECT_TRUE(std::regex_match(name, std::regex("^[A-Za-z0-9 ]+$"))) << name;
        EXPECT_TRUE(names.insert(name).second) << "repeated name " << name;

        ASSERT_TRUE(isInt(w, "workoutDifficulty"));
        const int difficulty = w["workoutDifficulty"];
        // Two difficulties exist, 0 and 1, and the size check after the loop requires that both
        // occur.
        EXPECT_TRUE(difficulty == 0 || difficulty == 1);
        difficulties.insert(difficulty);

        EXPECT_TRUE(isText(w, "shortDescription"));
        EXPECT_TRUE(isText(w, "description"));
        EXPECT_TRUE(isText(w, "workoutMainCategory"));
        ASSERT_TRUE(w.contains("isEnabled") && w["isEnabled"].is_boolean());
        ASSERT_TRUE(isInt(w, "recommendedRepeatInterval"));
        EXPECT_GE(w["recommendedRepeatInterval"].get<int>(), 1);
        // The interval has to lie between 1 and 7, both included.
        EXPECT_LE(w["recommendedRepeatInterval"].get<int>(), 7);

        ASSERT_TRUE(w.contains("includedGames") && w["includedGames"].is_array());
        const json& games = w["includedGames"];
        // A workout holds three to five games, each known to the catalogue and listed once within
        // it. The same game may appear in several workouts.
        EXPECT_GE(games.size(), 3u);
        EXPECT_LE(games.size(), 5u);
        std::set<std::string> inWorkout;
        for (const auto& g : games) {
            ASSERT_TRUE(g.is_string());
            EXPECT_TRUE(ids.count(g.get<std::string>())) << g.get<std::string>();
            EXPECT_TRUE(inWorkout.insert(g.get<std::string>()).second) << g.get<std::string>();
        }
    }
    EXPECT_EQ(difficulties.size(), 2u) << "both difficulty lists have workouts";
    // This comparison is exact, unlike the one by position: "Morning Brain Warm Up" would pass
    // there and fail here, because the condition is written with a small "up".
    for (const auto& n : kBadgeWorkoutNames) EXPECT_TRUE(names.count(n)) << n;
    // Other workouts may be disabled, but these can be suggested and must be enabled. Reading them
    // by position is in range because the size of 13 was asserted at the start.
    for (int p : kSuggestedWorkoutPositions) EXPECT_TRUE(workouts[p].value("isEnabled", false)) << p;
}

// Not every game needs a configuration; the two that add up configured points do, as an unknown
// game would get a default-constructed one. An id may occur once, since a lookup gives back a
// single record.
TEST_F(GamePresetsData, ScoreConfigurationsCoverTheGamesThatScoreFromPoints) {
    const json configs = resource("GamePresets/gameScoreConfigs");
    const std::set<std::string> ids = catalogueIds();
    std::set<std::string> seen;
    for (const auto& c : configs) {
        ASSERT_TRUE(isText(c, "gameId"));
        const std::string id = c["gameId"];
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.count(id));
        EXPECT_TRUE(seen.insert(id).second);
        for (const char* k : {"trueAnswerPoint", "falseAnswerPoint", "bonusPoint", "lowestScore", "highestScore"})
            ASSERT_TRUE(isInt(c, k)) << k;
        EXPECT_GT(c["trueAnswerPoint"].get<int>(), 0);
        // Points for a wrong answer are written without a minus sign: 3 is accepted, -3 is not.
        // Zero is allowed here, but not for a right answer.
        EXPECT_GE(c["falseAnswerPoint"].get<int>(), 0);
        EXPECT_GE(c["lowestScore"].get<int>(), 0);
        // The score range must not be reversed; equal bounds pass. The top may not go above 1000.
        EXPECT_LE(c["lowestScore"].get<int>(), c["highestScore"].get<int>());
        EXPECT_LE(c["highestScore"].get<int>(), 1000);
    }
    for (const auto& g : kConfiguredScoreGames) EXPECT_TRUE(seen.count(g)) << g;
}

// Besides checking the fields of each item, this counts the items per game. Because the games pick
// items by position, a text added or removed shifts the ones behind it, so the code of the game
// and the expected count have to change with the file.
TEST_F(GamePresetsData, TutorialsBelongToCatalogueGamesAndHoldTheItemsTheyShow) {
    const json tutorials = resource("GamePresets/Tutorial/gameTutorials");
    const std::set<std::string> ids = catalogueIds();
    std::map<std::string, size_t> counts;
    for (const auto& t : tutorials) {
        ASSERT_TRUE(isText(t, "GameId"));
        const std::string id = t["GameId"];
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.count(id));
        ASSERT_TRUE(t.contains("TutorialItemList") && t["TutorialItemList"].is_array());
        EXPECT_TRUE(counts.emplace(id, t["TutorialItemList"].size()).second) << "repeated tutorial";
        for (const auto& item : t["TutorialItemList"]) {
            ASSERT_TRUE(isInt(item, "ID"));
            ASSERT_TRUE(isInt(item, "ExpectedActionID"));
            ASSERT_TRUE(isText(item, "Description"));
            EXPECT_FALSE(item["Description"].get<std::string>().empty());
        }
    }
    // Compares the whole map, so a tutorial for a further game fails just as a missing one does.
    EXPECT_EQ(counts, kTutorialItemCounts);
}

TEST_F(GamePresetsData, TextTablesHaveUniqueKeysAndTheKeysTheirGamesRead) {
    const std::set<std::string> ids = catalogueIds();
    std::set<std::string> sceneTables;
    for (const auto& f : textTableFiles()) {
        const std::string stem = f.stem().string();
        SCOPED_TRACE(stem);
        // An unreadable file becomes empty text, which does not parse as JSON, so the assert on
        // the array below fails and no exception is thrown.
        json rows = json::parse(engine::Assets::readFile(f).value_or(""), nullptr, false);
        ASSERT_TRUE(rows.is_array());
        EXPECT_FALSE(rows.empty());
        std::map<std::string, std::string> table;
        for (const auto& r : rows) {
            ASSERT_TRUE(isText(r, "key") && isText(r, "value"));
            // emplace keeps the first value and reports false for a repeated key, where assigning
            // would quietly let the later row win.
            EXPECT_TRUE(table.emplace(r["key"], r["value"]).second) << "repeated key " << r["key"];
        }
        // The shared table belongs to no single game, so it is checked for row format and unique
        // keys and then left out of the naming rules.
        if (stem == "UISharedEN") continue;

        // A scene table is named after its game id and the language code.
        ASSERT_GT(stem.size(), 3u);
        // "Grand_Tour_EN" splits into the ending "_EN" and the id "Grand_Tour". The length
        // asserted just before leaves at least one character for the id and keeps the subtraction
        // from wrapping below zero.
        ASSERT_EQ(stem.substr(stem.size() - 3), "_EN");
        const std::string id = stem.substr(0, stem.size() - 3);
        EXPECT_TRUE(ids.count(id));
        sceneTables.insert(id);
        auto wanted = kSceneTableKeys.find(id);
        ASSERT_NE(wanted, kSceneTableKeys.end()) << "no game reads this table";
        // The listed keys are the minimum; a table may hold more.
        for (const auto& k : wanted->second) EXPECT_TRUE(table.count(k)) << k;
        if (id == "To_Be_or_Not_To_Be") {
            // Statements are concatenated from these texts: they carry their own trailing blank.
            for (const char* k : {"thisIs", "not", "a"}) EXPECT_EQ(table[k].back(), ' ') << k;
        }
    }
    std::set<std::string> expected;
    for (const auto& [id, keys] : kSceneTableKeys) expected.insert(id);
    // Closes the check in the other direction: the loop fails on a table that no game reads, and
    // this fails on a game whose table is absent.
    EXPECT_EQ(sceneTables, expected);
}

} // namespace
