// The settings reader, and the settings the accounts stand-ins ship with.
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "services/Settings.h"
#include "services/auth/IdToken.h"
#include "services/auth/providers/TestIdentityProvider.h"
#include "tests/support/EngineFixture.h"

using services::Settings;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public qtest::EngineFixture {
protected:
    // The order matters: the folder must exist before the file is opened, and the temporary stream
    // closes at the end of its statement, so the text is on disk when reload() runs.
    void useSettings(const std::string& text) {
        fs::path dir = rt->writableRoot() / "data-under-test";
        fs::create_directories(dir);
        std::ofstream(dir / "settings.json") << text;
        engine::Assets::setDataRoot(dir);
        Settings::reload();
    }
    // Settings is reached through static calls and outlives a single test, so it is reloaded here,
    // while the runtime of the base class is still up.
    void TearDown() override {
        Settings::reload();
        EngineFixture::TearDown();
    }
};

// The type of the default decides how a value is read. Conversions are narrow: a whole number may
// be read as a double, and digits in a string as an integer, but not the other way round.
TEST_F(SettingsTest, ValuesAreReadByTypeAndAnythingElseGivesTheDefault) {
    useSettings(R"({"name": "quorvel", "count": 12, "big": 67108864, "ratio": 0.25, "on": true,
                    "countText": "300", "nothing": null, "nested": {"a": 1}})");
    EXPECT_EQ(Settings::get("name", "x"), "quorvel");
    EXPECT_EQ(Settings::get("count", 0), 12);
    EXPECT_EQ(Settings::get("big", 0LL), 67108864LL);
    EXPECT_DOUBLE_EQ(Settings::get("ratio", 1.0), 0.25);
    // 12 widens to 12.0, while 0.25 asked for with a whole-number default is not rounded and gives
    // the default 3 further down.
    EXPECT_DOUBLE_EQ(Settings::get("count", 1.0), 12.0);
    EXPECT_TRUE(Settings::get("on", false));
    EXPECT_EQ(Settings::get("countText", 0), 300);
    EXPECT_EQ(Settings::get("missing", "fallback"), "fallback");
    // A JSON null counts as absent for both get() and has().
    EXPECT_EQ(Settings::get("nothing", 7), 7);
    EXPECT_FALSE(Settings::has("nothing"));
    EXPECT_TRUE(Settings::has("nested"));
    // Wrong types: the default, with a log line.
    EXPECT_EQ(Settings::get("name", 5), 5);
    // The number 12 is not turned into the text "12".
    EXPECT_EQ(Settings::get("count", std::string("d")), "d");
    EXPECT_TRUE(Settings::get("count", true));
    EXPECT_EQ(Settings::get("ratio", 3), 3);
    EXPECT_TRUE(logged("Setting name is not a whole number"));
}

// Covers three kinds of unusable settings: text that is no JSON, JSON whose top level is an array,
// and a folder without the file. In each case the caller's default comes back.
TEST_F(SettingsTest, AFileThatFailsToParseIsLoggedOnceAndGivesDefaults) {
    useSettings("{\"googleWebClientId\": \"abc\",");
    EXPECT_EQ(Settings::get("googleWebClientId", "default"), "default");
    EXPECT_EQ(Settings::get("authRecentLoginSeconds", 300), 300);
    // Two reads came before this, yet one message is expected, so the failed parse must not be
    // repeated for each get().
    EXPECT_EQ(engine::Log::count("Settings file could not be parsed"), 1);
    useSettings("[1, 2]");
    EXPECT_EQ(Settings::get("x", 1), 1);
    EXPECT_TRUE(logged("Settings file is not a JSON object"));
    engine::Assets::setDataRoot(rt->writableRoot() / "no-such-folder");
    // The default differs from the 1 used before, which shows that it comes from this call and not
    // from an earlier one.
    EXPECT_EQ(Settings::get("x", 2), 2);
}

// Reads the settings file in the source tree instead of a made-up one. The public key of each
// provider must be the one derived from its seed, so the two entries can only be changed together.
TEST_F(SettingsTest, TheShippedProviderKeysMatchTheirStandInSigningSeeds) {
    fs::path shipped = fs::path(QUORVEL_SOURCE_DIR) / "data";
    ASSERT_TRUE(fs::exists(shipped / "settings.json"));
    engine::Assets::setDataRoot(shipped);
    Settings::reload();
    // The prefix builds the setting names, for example googleTestProviderSigningSeed and
    // googleIdTokenPublicKey.
    for (std::string p : {"google", "apple"}) {
        std::string seed = Settings::get(p + "TestProviderSigningSeed", "");
        std::string key = Settings::get(p + "IdTokenPublicKey", "");
        services::TestIdentityProvider provider("issuer", seed);
        // Comparing keys means something only once the provider has accepted the seed, hence the
        // assertion first.
        ASSERT_TRUE(provider.valid()) << p;
        EXPECT_EQ(provider.publicKeyHex(), key) << p;
    }
    std::string web = Settings::get("googleWebClientId", "");
    // The suffix has 27 characters and 44 stand before it, so the whole id must be 71 long.
    EXPECT_EQ(web.size(), 11 + 1 + 32 + std::string(".apps.googleusercontent.com").size());
    EXPECT_FALSE(Settings::get("appleClientId", "").empty());
    EXPECT_EQ(Settings::get("authPasswordHashOpsLimit", 0), 2);
    EXPECT_EQ(Settings::get("authPasswordHashMemLimit", 0), 67108864);
}

} // namespace
