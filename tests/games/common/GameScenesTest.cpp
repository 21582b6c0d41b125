// The addresses of the game scenes: the shared ids open the version the setting picks, and
// the controller versions open under their own addresses from the developer launcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "services/Settings.h"
#include "tests/support/EngineFixture.h"

namespace {

// Every test starts with one shared id registered in two versions. Each builder only appends its
// own marker to built, so the text that open returns tells which version the address led to.
class GameScenesTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registries are reached through static calls and outlive a test, so entries of an
        // earlier test have to go before the two versions are registered.
        engine::SceneManager::clearRegistry();
        games::clearSharedGameVersions();
        games::registerLevelBehaviourVersion("Ziruz_Erozoro", [this](engine::Scene&) { built += "level-behaviour;"; });
        games::registerControllerVersion("Ziruz_Erozoro", "Q31", [this](engine::Scene&) { built += "controller;"; });
    }
    void TearDown() override {
        // The registered builders capture this. They must be out of both registries before the
        // fixture object dies, or a later load would write to a dead built.
        games::clearSharedGameVersions();
        engine::SceneManager::clearRegistry();
        services::Settings::reload();
        EngineFixture::TearDown();
    }
    // A data folder whose settings file holds `json`.
    void useSettings(const std::string& json) {
        dir = rt->writableRoot() / "settings-data";
        std::filesystem::create_directories(dir);
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before reload reads it.
        std::ofstream(dir / "settings.json") << json;
        engine::Assets::setDataRoot(dir);
        // Reloading comes after the data root is set; the other way round it would read the
        // previous folder.
        services::Settings::reload();
    }
    std::string open(const std::string& address) {
        // Clearing first limits the returned text to the builders run by this one load.
        built.clear();
        engine::SceneManager::loadAddressNow(address);
        return built;
    }

    std::string built;
    std::filesystem::path dir;
};

TEST_F(GameScenesTest, ASharedIdOpensItsLevelBehaviourVersionUnlessTheSettingListsIt) {
    EXPECT_FALSE(games::opensControllerVersion("Ziruz_Erozoro"));  // the app's settings list none
    EXPECT_EQ(open("Ziruz_Erozoro"), "level-behaviour;");

    useSettings(R"({"controllerVersionGameIds": ["Ziruz_Erozoro"]})");
    // The versions were registered in SetUp, before this setting existed, so the choice falls when
    // the address is opened and not at registration.
    EXPECT_TRUE(games::opensControllerVersion("Ziruz_Erozoro"));
    EXPECT_FALSE(games::opensControllerVersion("Rurudi_Zurezudazo"));
    EXPECT_EQ(open("Ziruz_Erozoro"), "controller;");

    // A plain string in place of the list is refused as a whole, even though it spells the right
    // id, and the shared id falls back to its level-behaviour version.
    useSettings(R"({"controllerVersionGameIds": "Ziruz_Erozoro"})");
    EXPECT_FALSE(games::opensControllerVersion("Ziruz_Erozoro"));
    EXPECT_TRUE(logged("The setting controllerVersionGameIds is not a list of game ids"));
    EXPECT_EQ(open("Ziruz_Erozoro"), "level-behaviour;");
}

TEST_F(GameScenesTest, TheControllerVersionOpensUnderItsLauncherAddressWhateverTheSetting) {
    EXPECT_TRUE(engine::SceneManager::hasAddress("Q31"));
    EXPECT_EQ(open("Q31"), "controller;");
    useSettings(R"({"controllerVersionGameIds": ["Ziruz_Erozoro"]})");
    EXPECT_EQ(open("Q31"), "controller;");
}

TEST_F(GameScenesTest, ASharedIdWithOneVersionBuiltOpensThatVersion) {
    // Only a controller version exists for this id and the setting does not list it, so the
    // level-behaviour version would be the pick; the load falls back to the one that is there and
    // logs it.
    games::registerControllerVersion("Rurudi_Zurezudazo", "Q1", [this](engine::Scene&) { built += "Q1;"; });
    EXPECT_EQ(open("Rurudi_Zurezudazo"), "Q1;");
    EXPECT_TRUE(logged("The level-behaviour version of Rurudi_Zurezudazo is not built"));
    EXPECT_EQ(open("Q1"), "Q1;");
}

TEST_F(GameScenesTest, EveryGameOpensUnderItsId) {
    registerGameScenes();
    for (const char* id : {"Math", "Ru_Dozu_Ro_Dadov"}) EXPECT_TRUE(engine::SceneManager::hasAddress(id)) << id;
}

} // namespace
