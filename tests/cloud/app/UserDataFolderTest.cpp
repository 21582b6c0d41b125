// The app's main scene in a user data folder that was tampered with: links to a decoy file
// and to a folder outside it are neither followed nor changed while the app runs on with
// its stores in memory, and under a permissive umask everything it makes is owner-only.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/QCloudScene.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/boot/QMainScene.h"
#include "core/boot/QUtils.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/scene/SceneManager.h"
#include "services/Backends.h"
#include "services/database/EmbeddedDatabase.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& p) {
    struct stat s {};
    return ::lstat(p.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0xFFFFu;
}

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        base = fs::temp_directory_path() / ("quorvel-app-userdata-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(base / "user");
        fs::create_directories(base / "outside");
        std::ofstream(decoy()) << "decoy";
        fs::permissions(decoy(), fs::perms(0644));
        fs::permissions(base / "outside", fs::perms(0755));
        Log::setEnabled(true);
        Log::clearCapture();
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        services::Backends::clear();
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    fs::path decoy() const { return base / "outside" / "decoy"; }

    // Boots the main scene as the app does in root, signs in anonymously and stores a
    // preference; true when the signed-in user's node was written.
    bool runApp(const fs::path& root) {
        services::Backends::clear();
        HeadlessOptions o;
        o.writableRoot = root;
        HeadlessRuntime rt(o);
        SceneManager::registerAddress("Main", [](Scene& s) {
            QMainScene::build(s);
            QCloudScene::build(s);
        });
        SceneManager::setActiveScene(SceneManager::loadAddressNow("Main"));
        bool ok = rt.stepUntil([] { return QFirebaseManager::inst && QFirebaseManager::inst->isInitialized(); }, 120);
        ok = ok && rt.stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
        if (!ok) return false;
        QManagers::QUTILS->setHowToPlayVideoWatched("Math");
        QManagers::QAUTH->signInAnonymously();
        if (!rt.stepUntil([] { return QManagers::QAUTH->currentUser.has_value(); }, 600)) return false;
        const std::string uid = QManagers::QAUTH->currentUser->uid;
        auto db = std::dynamic_pointer_cast<services::EmbeddedDatabase>(services::Backends::database());
        ok = db && rt.stepUntil([&] { return db->serverValue("users/" + uid).exists(); }, 600);
        rt.step(120);  // the analytics and the push inbox have their turn
        return ok && QManagers::QUTILS->getHowToPlayVideoWatched("Math");
    }

    void expectOutsideUntouched() {
        EXPECT_EQ(bytesOf(decoy()), "decoy");
        EXPECT_EQ(modeOf(decoy()), 0644u);
        EXPECT_EQ(modeOf(base / "outside"), 0755u);
        for (const auto& e : fs::directory_iterator(base / "outside"))
            EXPECT_EQ(e.path(), decoy()) << "made outside the user data folder";
    }

    fs::path base;
};

TEST_F(UserDataFolderTest, LinksToAFileOutsideAreLeftAloneAndTheAppRunsInMemory) {
    const fs::path user = base / "user";
    fs::create_directories(user / "cloud");
    for (const char* rel : {"prefs.db", "cloud/auth.sqlite", "cloud/analytics.jsonl"}) fs::create_symlink(decoy(), user / rel);
    fs::create_symlink(base / "outside" / "new.sqlite", user / "cloud" / "rtdb.sqlite");  // dangling

    EXPECT_TRUE(runApp(user));
    expectOutsideUntouched();
    EXPECT_TRUE(Log::contains("Prefs: " + (user / "prefs.db").string() + " cannot be used"));
    EXPECT_TRUE(Log::contains("Accounts database cannot be used; accounts are kept in memory for this run"));
    EXPECT_TRUE(Log::contains("data stays in memory for this run"));
    EXPECT_GE(Log::count("is a link; links in the user data folder are not followed"), 4);
    EXPECT_FALSE(Log::contains("Exception in"));
}

TEST_F(UserDataFolderTest, ACloudFolderLinkedOutsideIsLeftAloneAndTheAppRunsInMemory) {
    const fs::path user = base / "user";
    fs::create_directory_symlink(base / "outside", user / "cloud");

    EXPECT_TRUE(runApp(user));
    expectOutsideUntouched();
    EXPECT_TRUE(Log::contains("Private folder refused: " + (user / "cloud").string() + " is a link"));
    EXPECT_TRUE(Log::contains("Push inbox: its folder cannot be used"));
    EXPECT_FALSE(Log::contains("Exception in"));
    // The preferences outside the cloud folder are kept as usual.
    EXPECT_TRUE(fs::is_regular_file(user / "prefs.db"));
}

TEST_F(UserDataFolderTest, UnderAPermissiveUmaskEverythingTheAppKeepsIsOwnerOnly) {
    const mode_t before = ::umask(0);
    const fs::path user = base / "fresh" / "user";
    const bool ran = runApp(user);
    ::umask(before);
    ASSERT_TRUE(ran);
    EXPECT_EQ(modeOf(user), 0700u);
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(user)) {
        SCOPED_TRACE(e.path().string());
        EXPECT_EQ(modeOf(e.path()), e.is_directory() ? 0700u : 0600u);
        files += e.is_regular_file();
    }
    for (const char* rel : {"prefs.db", "cloud/auth.sqlite", "cloud/rtdb.sqlite", "cloud/analytics.jsonl"})
        EXPECT_TRUE(fs::exists(user / rel)) << rel;
    EXPECT_GE(files, 4u);
}

} // namespace
