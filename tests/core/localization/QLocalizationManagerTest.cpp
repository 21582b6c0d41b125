/*
 * Checks which language the localization manager settles on at start and which text tables it then
 * serves. A test first prepares what the start step reads, a stored language or an override file,
 * then creates the manager and steps one frame. Results are read from the manager's tables, the
 * stored preference, the captured log and the calls recorded by the in-memory UI. An override file
 * in the writable folder takes the place of the shared table and of the scene tables.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/QManagers.h"
#include "core/localization/QLocalizationManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LocalizationTest : public qtest::EngineFixture {
protected:
    // The base set-up comes first. Resetting the fallback drops UI calls recorded by an earlier
    // test, which would spoil the counts.
    void SetUp() override {
        EngineFixture::SetUp();
        Seam<IQUIManager>::resetFallback();
    }
    // The cast is not checked at run time, so it holds only while the fallback is the in-memory
    // version.
    IQUIManager::InMemory& ui() { return static_cast<IQUIManager::InMemory&>(Seam<IQUIManager>::fallback()); }
    // Has to be called before the manager's start step, which reads the file. The temporary stream
    // closes at the end of its statement, so the text is on disk by then, and binary mode keeps
    // its bytes unchanged.
    void writeOverride(const std::string& text) {
        fs::path p = rt->writableRoot() / "GamePresets" / "Localization" / "EN";
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Wakes the manager and runs its start step.
    QLocalizationManager* make() {
        auto* m = GameObject::create("QLocalizationManager")->addComponent<QLocalizationManager>();
        step();
        return m;
    }
};

TEST_F(LocalizationTest, FreshInstallUsesEnglishStoresItAndLoadsTheSharedTable) {
    // The test means nothing if a language is already stored, so it stops here in that case.
    ASSERT_FALSE(Prefs::hasKey("Lang"));
    auto* m = make();
    EXPECT_EQ(QManagers::QLOCALIZE.get(), m);
    EXPECT_EQ(m->currentLanguage, eLanguage::ENGLISH);
    EXPECT_EQ(Prefs::getString("Lang"), "ENGLISH");
    EXPECT_TRUE(logged("Language set: ENGLISH"));
    EXPECT_EQ(m->LangFiles.at("ENGLISH"), "EN");
    // A loose lower bound, so adding texts to the table does not break the test.
    EXPECT_GT(m->LangDefs.size(), 5u);
    EXPECT_EQ(m->GetUIStringDefinitions("textHome"), "Home");
    EXPECT_EQ(ui().count("ShowSelectedLanguage"), 1);
    EXPECT_TRUE(fs::is_directory(rt->writableRoot() / "GamePresets" / "Localization"));
    EXPECT_EQ(m->localizationLastSessionPath, (Assets::writableRoot() / "GamePresets/Localization/EN").string());
    EXPECT_EQ(m->getFilename("EN"), m->localizationLastSessionPath);

    // An unknown key gives empty text and a log line, not an exception.
    EXPECT_EQ(m->GetUIStringDefinitions("noSuchKey"), "");
    EXPECT_TRUE(logged("Localization : Key -> noSuchKey is not found in Language -> ENGLISH"));
}

TEST_F(LocalizationTest, SceneTablesLoadPerGameAndMissingOrUnsafeOnesAreEmpty) {
    auto* m = make();
    LocalizationTable doz = m->LoadSceneLanguageDefinitions("Doz_Aza");
    EXPECT_FALSE(doz.empty());
    EXPECT_TRUE(logged("Load localization data for scene"));
    // Without clearing, a message from an earlier load could satisfy the next check.
    Log::clearCapture();
    EXPECT_TRUE(m->LoadSceneLanguageDefinitions("Not_A_Game").empty());
    EXPECT_TRUE(logged("Localization file is empty"));
    // A parent step, a folder separator or a dot in the name is enough for refusal. The log line
    // tells this apart from a plain name that has no table.
    for (const char* bad : {"../UIShared", "Localization/UISharedEN", "a.b"}) {
        Log::clearCapture();
        EXPECT_TRUE(m->LoadSceneLanguageDefinitions(bad).empty()) << bad;
        EXPECT_TRUE(logged("Localization : refused scene name")) << bad;
    }
}

TEST_F(LocalizationTest, OverrideFileReplacesTheSharedAndEverySceneTable) {
    writeOverride(R"([{"key": "textHome", "value": "Start"}, {"key": "only", "value": "override"}])");
    auto* m = make();
    // Two rows show that the override replaces the shared table; a merge would leave more.
    EXPECT_EQ(m->LangDefs.size(), 2u);
    EXPECT_EQ(m->GetUIStringDefinitions("textHome"), "Start");
    LocalizationTable scene = m->LoadSceneLanguageDefinitions("Doz_Aza");
    EXPECT_EQ(scene, m->LangDefs);
    // Even a scene without a table of its own receives the override.
    LocalizationTable missing = m->LoadSceneLanguageDefinitions("Not_A_Game");
    EXPECT_EQ(missing.at("only"), "override");
}

TEST_F(LocalizationTest, BrokenEmptyAndRepeatedTables) {
    struct Case {
        const char* text;
        size_t rows;
        const char* expectedLog;
    };
    // An object where a list is expected counts as a parse failure, like cut-off text. An empty
    // file and an empty list both give no rows but log differently. In the last case three rows
    // become two, because the second "a" is dropped.
    const Case cases[] = {
        {"[{\"key\": \"a\", \"value\": ", 0, "Localization file could not be parsed: UISharedEN"},
        {"{\"key\": \"a\"}", 0, "Localization file could not be parsed: UISharedEN"},
        {"", 0, "Localization file is empty"},
        {"[]", 0, "Dictionary is empty"},
        {"[{\"key\": \"a\", \"value\": \"first\"}, {\"key\": \"b\", \"value\": \"x\"}, {\"key\": \"a\", \"value\": \"second\"}]", 2,
         "Localization : repeated key -> a in UISharedEN, the first is kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedLog);
        Log::clearCapture();
        writeOverride(c.text);
        auto* m = make();
        EXPECT_EQ(m->LangDefs.size(), c.rows);
        EXPECT_TRUE(logged(c.expectedLog));
        if (c.rows) {
            EXPECT_EQ(m->GetUIStringDefinitions("a"), "first");
        }
        EXPECT_EQ(m->LoadSceneLanguageDefinitions("Doz_Aza").size(), c.rows);  // the override serves scenes too
        // The manager is removed and a frame is run, so the next round starts without the old one.
        GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(LocalizationTest, StoredTurkishIsKeptAndReadsTheEnglishTables) {
    Prefs::setString("Lang", "TURKISH");
    // The helper is not used here because it would already run the start step; the listener must
    // be attached before that to catch the first change.
    auto* m = GameObject::create("QLocalizationManager")->addComponent<QLocalizationManager>();
    std::vector<eLanguage> changes;
    m->OnLanguageChange.add([&](eLanguage l) { changes.push_back(l); });
    step();
    EXPECT_EQ(m->currentLanguage, eLanguage::TURKISH);
    EXPECT_TRUE(logged("Language set: TURKISH"));
    EXPECT_EQ(Prefs::getString("Lang"), "TURKISH");
    EXPECT_EQ(m->GetUIStringDefinitions("textHome"), "Home");
    EXPECT_EQ(changes, (std::vector<eLanguage>{eLanguage::TURKISH}));
    // A change at run time stores the new language, tells the listeners and loads the tables
    // again.
    m->setLanguage(eLanguage::ENGLISH);
    EXPECT_EQ(Prefs::getString("Lang"), "ENGLISH");
    EXPECT_EQ(changes.back(), eLanguage::ENGLISH);
    EXPECT_EQ(m->GetUIStringDefinitions("textHome"), "Home");  // reloaded, not doubled
    EXPECT_FALSE(logged("repeated key"));
}

TEST_F(LocalizationTest, UnknownStoredLanguageLeavesEnglish) {
    // A stored name that matches no language is not kept: the start step writes ENGLISH over it.
    Prefs::setString("Lang", "KLINGON");
    auto* m = make();
    EXPECT_EQ(m->currentLanguage, eLanguage::ENGLISH);
    EXPECT_EQ(Prefs::getString("Lang"), "ENGLISH");
}

} // namespace
