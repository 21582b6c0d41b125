/*
 * Tests how the preset manager fills its lists of games, score configurations, tutorials and
 * workouts, and what it leaves in them when a file is missing, broken or holds refused ids. A test
 * first prepares its files, either overrides in the writable folder or a catalogue in a data
 * folder of its own, and then creates the manager and steps the runtime so the load can land. That
 * order matters, because the files are read during those steps. The fixture counts how often the
 * ready event is raised.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/catalogue/QPresetKeys.h"
#include "engine/assets/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders, since opening an output stream does not. Binary mode keeps the bytes
// as given on each platform, and the temporary stream is closed at the end of the statement, so
// the text is on disk before a loader reads it.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class CatalogueTest : public qtest::EngineFixture {
protected:
    void TearDown() override {
        // The error-code form of remove_all does not throw on a failed delete, so the base
        // TearDown still runs. An empty customData means the test made no folder of its own.
        std::error_code ec;
        if (!customData.empty()) fs::remove_all(customData, ec);
        EngineFixture::TearDown();
    }
    // Files in the writable data folder's "GamePresets" folder.
    void writeOverride(const std::string& name, const std::string& text) {
        writeFile(rt->writableRoot() / "GamePresets" / name, text);
    }
    // A data folder of its own whose "GameData" holds text (none: no such asset).
    void useCatalogue(const std::optional<std::string>& text) {
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        std::random_device rd;
        customData = fs::temp_directory_path() / ("quorvel-catalogue-" + std::to_string(rd()));
        fs::create_directories(customData);
        // An empty string still writes a file, of zero length, while no value leaves the file out.
        // The manager logs these two cases differently.
        if (text) writeFile(customData / "Addressables" / "GameData.json", *text);
        // This moves the whole data root and not just the catalogue, so it has to come before the
        // manager is created, and the new folder holds nothing but GameData.
        Assets::setDataRoot(customData);
    }
    // The counter is attached right after creation, before a step has run, so it sees the first
    // raise of the event.
    QGamePresetManager* make() {
        auto* m = GameObject::create("QGamePresetManager")->addComponent<QGamePresetManager>();
        m->onGameDataReady.add([this] { ++readyRaised; });
        return m;
    }
    // Wakes the manager, runs its start step and lets the catalogue load land.
    QGamePresetManager* load() {
        auto* m = make();
        step(2);
        return m;
    }

    fs::path customData;
    int readyRaised = 0;
};

// Follows one load from before to after: three empty entries and not ready, then 3 + 39 = 42
// entries and ready. The last game is therefore at index 41.
TEST_F(CatalogueTest, ShippedFilesFillTheFourListsWithTheFirstGameAtIndexThree) {
    auto* m = make();
    EXPECT_EQ(QManagers::QGPM.get(), m);
    EXPECT_FALSE(m->gameDataReady);
    EXPECT_EQ(m->GameModelsPreset.size(), 3u);  // only the empty entries while loading
    step(2);
    ASSERT_TRUE(m->gameDataReady);
    EXPECT_EQ(readyRaised, 1);
    ASSERT_EQ(m->GameModelsPreset.size(), 42u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->GameModelsPreset[i].gameId.empty());
    EXPECT_EQ(m->GameModelsPreset[3].gameId, "Riroz_Avava");
    EXPECT_EQ(m->GameModelsPreset[41].gameId, "Pacman");
    EXPECT_EQ(m->WorkoutModels.size(), 13u);
    EXPECT_FALSE(m->GameScoreConfigModels.empty());
    EXPECT_FALSE(m->GameTutorials.empty());
    EXPECT_TRUE(logged("Load config files"));
    EXPECT_TRUE(logged("Workout file does not exists"));
    EXPECT_TRUE(fs::is_directory(rt->writableRoot() / "GamePresets"));
    EXPECT_EQ(m->presetFolder, (Assets::writableRoot() / "GamePresets").string());
    EXPECT_EQ(m->presetLastSessionPath, (Assets::writableRoot() / "GamePresets" / "workouts.json").string());

    auto math = m->getModelById("Math");
    ASSERT_TRUE(math);
    // The expected category is taken from the record itself, so the test holds whichever category
    // the shipped file gives this game.
    EXPECT_EQ(m->getMainCategoryOfGameModel("Math"), static_cast<eGameMainCategory>(math->gameMainCategory));
    EXPECT_FALSE(m->getModelById("math"));  // exact, case-sensitive
    EXPECT_FALSE(m->getModelById(""));      // the empty entries are never found
    // An unknown id gives MEMORY, which is also a real category. A caller that must tell the two
    // apart has to ask getModelById first.
    EXPECT_EQ(m->getMainCategoryOfGameModel("NoSuchGame"), eGameMainCategory::MEMORY);
    EXPECT_EQ(m->getGameScoreConfigurationBySceneId("NoSuchGame"), GameScoreConfigModel{});
    EXPECT_FALSE(m->getGameTutorialDataWithGameId("NoSuchGame"));
    EXPECT_TRUE(m->getGameTutorialDataWithGameId(m->GameTutorials.front().GameId));
}

// The two Alpha records differ in category and enabled flag, which shows which one is found:
// category 2 and disabled come from the first. The list itself keeps both, so its size is 3 empty
// + 3 read = 6.
TEST_F(CatalogueTest, SmallCatalogueKeepsFileOrderAndFirstOfRepeatedIdsAndDisabledGames) {
    useCatalogue(R"([
        {"gameId": "Alpha", "gameMainCategory": 2, "isEnabled": false},
        {"gameId": "Beta", "gameMainCategory": 4, "isEnabled": true},
        {"gameId": "Alpha", "gameMainCategory": 3, "isEnabled": true}])");
    auto* m = load();
    ASSERT_EQ(m->GameModelsPreset.size(), 6u);
    EXPECT_EQ(m->GameModelsPreset[3].gameId, "Alpha");
    EXPECT_EQ(m->GameModelsPreset[4].gameId, "Beta");
    ASSERT_TRUE(m->getModelById("Alpha"));
    EXPECT_FALSE(m->getModelById("Alpha")->isEnabled);  // disabled games are found too
    EXPECT_EQ(m->getMainCategoryOfGameModel("Alpha"), eGameMainCategory::PROBLEMSOLVING);
    EXPECT_EQ(m->getMainCategoryOfGameModel("Beta"), eGameMainCategory::COORDINATION);
}

// The four cases are an empty file, an array cut short, an object where an array is expected, and
// no file. Each one must still raise the ready event exactly once, or code waiting for the data
// would wait for good.
TEST_F(CatalogueTest, EmptyBrokenOrMissingCatalogueIsEmptyAndStillReady) {
    struct Case {
        std::optional<std::string> text;
        const char* expectedLog;
    };
    const Case cases[] = {
        {std::string(""), "Game Data could not be loaded. Should handle it"},
        {std::string("[{\"gameId\": \"Alpha\""), "GameData could not be parsed"},
        {std::string("{\"gameId\": \"Alpha\"}"), "GameData could not be parsed"},
        {std::nullopt, "Game Data could not be loaded: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedLog);
        Log::clearCapture();
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        readyRaised = 0;
        useCatalogue(c.text);
        auto* m = load();
        EXPECT_TRUE(m->gameDataReady);
        EXPECT_EQ(readyRaised, 1);
        EXPECT_EQ(m->GameModelsPreset.size(), 3u);
        EXPECT_TRUE(logged(c.expectedLog));
        // The old manager goes, and a step passes, before the next case creates its own, so two
        // managers do not overlap.
        GameObject::destroy(m->gameObject());
        step();
        fs::remove_all(customData);
        // With the path cleared, neither TearDown nor a later case refers to the folder just
        // removed.
        customData.clear();
    }
}

// A refused game keeps its place as an empty entry, because games are addressed by index. Dropping
// it would move Gamma from 5 to 4 and shift each index after it.
TEST_F(CatalogueTest, CatalogueEntryWithAnUnsafeIdLeavesAnEmptySlot) {
    useCatalogue(R"([{"gameId": "Alpha"}, {"gameId": "../../etc/passwd"}, {"gameId": "Gamma"}])");
    auto* m = load();
    ASSERT_EQ(m->GameModelsPreset.size(), 6u);
    EXPECT_TRUE(m->GameModelsPreset[4].gameId.empty());
    EXPECT_EQ(m->GameModelsPreset[5].gameId, "Gamma");
    EXPECT_FALSE(m->getModelById("../../etc/passwd"));
    EXPECT_TRUE(logged("Refused game id in GameData: \"../../etc/passwd\""));
}

// Each file in the writable folder replaces its shipped list as a whole; nothing is merged. That
// is why one record per file gives lists of size 1.
TEST_F(CatalogueTest, OverrideFilesReplaceTheShippedLists) {
    writeOverride("gameScoreConfigs.json",
                  R"([{"gameId": "Math", "trueAnswerPoint": 7, "falseAnswerPoint": 3, "bonusPoint": 1,
                       "lowestScore": 0, "highestScore": 900}])");
    writeOverride("gameTutorials.json",
                  R"([{"GameId": "Math", "TutorialItemList": [{"ID": 1, "Description": "Tap", "ExpectedActionID": 4}]}])");
    writeOverride("workouts.json",
                  R"([{"workoutID": 0, "name": "Coffee Break", "includedGames": ["Math", "Cashier"], "isEnabled": true}])");
    auto* m = load();
    ASSERT_EQ(m->GameScoreConfigModels.size(), 1u);
    auto cfg = m->getGameScoreConfigurationBySceneId("Math");
    EXPECT_EQ(cfg.trueAnswerPoint, 7);
    EXPECT_EQ(cfg.highestScore, 900);
    ASSERT_EQ(m->GameTutorials.size(), 1u);
    auto tut = m->getGameTutorialDataWithGameId("Math");
    ASSERT_TRUE(tut);
    ASSERT_EQ(tut->TutorialItemList.size(), 1u);
    EXPECT_EQ(tut->TutorialItemList[0].Description, "Tap");
    EXPECT_EQ(tut->TutorialItemList[0].ExpectedActionID, 4);
    ASSERT_EQ(m->WorkoutModels.size(), 1u);
    EXPECT_EQ(m->WorkoutModels[0].name, "Coffee Break");
    EXPECT_FALSE(logged("Workout file does not exists"));
    EXPECT_EQ(m->GameModelsPreset.size(), 42u);  // the catalogue has no override
}

// An override that exists is used even when it can't be read: the list ends up empty and does not
// fall back to the shipped one. The three files cover a cut-off array, an object instead of an
// array, and zero length.
TEST_F(CatalogueTest, BrokenOrEmptyOverrideFilesGiveEmptyLists) {
    writeOverride("gameScoreConfigs.json", "[{\"gameId\": \"Math\",");
    writeOverride("gameTutorials.json", "{\"GameId\": \"Math\"}");
    writeOverride("workouts.json", "");
    auto* m = load();
    EXPECT_TRUE(m->GameScoreConfigModels.empty());
    EXPECT_TRUE(m->GameTutorials.empty());
    EXPECT_TRUE(m->WorkoutModels.empty());
    EXPECT_TRUE(logged("gameScoreConfigs could not be parsed"));
    EXPECT_TRUE(logged("gameTutorials could not be parsed"));
    EXPECT_TRUE(logged("Workout file is empty"));
    EXPECT_EQ(m->getGameScoreConfigurationBySceneId("Math"), GameScoreConfigModel{});
}

// Here refused records are dropped, unlike in the catalogue, where the slot stays. A workout with
// a bad name goes entirely, while one with a good name merely loses the refused ids: four included
// games become Math and Cashier, in their old order.
TEST_F(CatalogueTest, IdsAndWorkoutNamesWithPathsInThemAreRefused) {
    writeOverride("gameScoreConfigs.json",
                  R"([{"gameId": "../../escape", "trueAnswerPoint": 5}, {"gameId": "a/b.c"}, {"gameId": "Math", "trueAnswerPoint": 2}])");
    writeOverride("gameTutorials.json", R"([{"GameId": "x.y"}, {"GameId": "Math"}])");
    writeOverride("workouts.json", R"([
        {"workoutID": 0, "name": "../users/other", "includedGames": ["Math"]},
        {"workoutID": 1, "name": "Zoom Games", "includedGames": ["Math", "../../x", "Cashier", "a$b"]},
        {"workoutID": 2, "name": "Two  Blanks"}])");
    auto* m = load();
    ASSERT_EQ(m->GameScoreConfigModels.size(), 1u);
    EXPECT_EQ(m->GameScoreConfigModels[0].gameId, "Math");
    EXPECT_EQ(m->getGameScoreConfigurationBySceneId("../../escape"), GameScoreConfigModel{});
    ASSERT_EQ(m->GameTutorials.size(), 1u);
    EXPECT_EQ(m->GameTutorials[0].GameId, "Math");
    ASSERT_EQ(m->WorkoutModels.size(), 1u);
    EXPECT_EQ(m->WorkoutModels[0].name, "Zoom Games");
    EXPECT_EQ(m->WorkoutModels[0].includedGames, (std::vector<std::string>{"Math", "Cashier"}));
    EXPECT_TRUE(logged("Refused game id in gameScoreConfigs: \"../../escape\""));
    EXPECT_TRUE(logged("Refused workout name in workouts: \"../users/other\""));
    EXPECT_TRUE(logged("Refused game id in workouts: \"a$b\""));
}

// The samples pin the two key rules. Game ids accept letters, digits and underscores; workout
// names also accept blanks, but just single ones between words. Path separators, dots and control
// characters are refused in both.
TEST_F(CatalogueTest, KeyRules) {
    for (const char* ok : {"Math", "Riroz_Avava", "Q59", "_"}) EXPECT_TRUE(QPresetKeys::isGameId(ok)) << ok;
    for (const char* bad : {"", "a b", "a/b", "..", "a.b", "a$b", "a#b", "a[0]", "a\\b", "\x01", "Ma\nth"})
        EXPECT_FALSE(QPresetKeys::isGameId(bad)) << bad;
    for (const char* ok : {"Coffee Break", "Morning Brain Warm up", "A Piece of Cake", "Zoom_Games2"})
        EXPECT_TRUE(QPresetKeys::isWorkoutName(ok)) << ok;
    for (const char* bad : {"", " Lead", "Trail ", "Two  Blanks", "a/b", "a.b", "a$b", "a#b", "a[b]", "tab\there"})
        EXPECT_FALSE(QPresetKeys::isWorkoutName(bad)) << bad;
}

// A handler given before the load is held until the lists are filled, which the checks inside the
// handler confirm. The handler of the destroyed owner is dropped, so ranGone stays 0.
TEST_F(CatalogueTest, WhenGameDataReadyWaitsForTheLoadAndRespectsItsOwner) {
    auto* m = make();
    auto* owner = GameObject::create("shell");
    auto* gone = GameObject::create("gone");
    int ran = 0, ranGone = 0;
    m->whenGameDataReady(owner, [&] {
        EXPECT_TRUE(m->gameDataReady);
        EXPECT_EQ(m->GameModelsPreset.size(), 42u);
        ++ran;
    });
    m->whenGameDataReady(gone, [&] { ++ranGone; });
    GameObject::destroy(gone);
    EXPECT_EQ(ran, 0);
    step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranGone, 0);
    m->onGameDataReady.raise();  // a handler runs once
    EXPECT_EQ(ran, 1);
    int late = 0;
    // A null owner is accepted and means that no object's lifetime limits the handler.
    m->whenGameDataReady(nullptr, [&] { ++late; });  // already ready: at once
    EXPECT_EQ(late, 1);
}

// The games read from the resource are added behind those already loaded. A call that replaced the
// list would leave it no longer than before, since the shipped defaultGames holds the same games
// as the catalogue.
TEST_F(CatalogueTest, LoadGamesFromLocalReadsTheDefaultGamesResource) {
    auto* m = load();
    size_t before = m->GameModelsPreset.size();
    m->LoadGamesFromLocal();
    EXPECT_TRUE(logged("File is not exist"));
    EXPECT_GT(m->GameModelsPreset.size(), before);
}

} // namespace
