// The app's main scene in a user data folder that was tampered with: links to a decoy file
// and to a folder outside it are neither followed nor changed while the app runs on with
// its stores in memory, and under a permissive umask everything it makes is owner-only.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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
#include "tests/support/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using qtest::fileBytes;
using qtest::modeOf;

// Built on the plain test class and not on the engine fixture, because each test prepares its
// folder first and runApp() then makes a runtime on it.
class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(base / "user");
        fs::create_directories(base / "outside");
        std::ofstream(decoy()) << "decoy";
        // The modes are set explicitly, so the later comparison with 0644 and 0755 does not depend
        // on the umask the tests run under.
        fs::permissions(decoy(), fs::perms(0644));
        fs::permissions(base / "outside", fs::perms(0755));
        Log::setEnabled(true);
        Log::clearCapture();
        // Capture starts before any runtime exists, so the lines logged while the stores are
        // opened are kept too.
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        services::Backends::clear();
    }

    fs::path decoy() const { return base / "outside" / "decoy"; }

    // Boots the main scene as the app does in root, signs in anonymously and stores a
    // preference; true when the signed-in user's node was written.
    bool runApp(const fs::path& root) {
        services::Backends::clear();
        HeadlessOptions o;
        o.writableRoot = root;
        // The runtime lives only in this call, so the tests look at the files and the log after
        // the app has gone.
        HeadlessRuntime rt(o);
        SceneManager::registerAddress("Main", [](Scene& s) {
            QMainScene::build(s);
            QCloudScene::build(s);
        });
        SceneManager::setActiveScene(SceneManager::loadAddressNow("Main"));
        bool ok = rt.stepUntil([] { return QFirebaseManager::inst && QFirebaseManager::inst->isInitialized(); }, 120);
        ok = ok && rt.stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
        if (!ok) return false;
        // Stored here and read back in the last line, which has to work even when the preferences
        // file was refused and the value is held in memory.
        QManagers::QUTILS->setHowToPlayVideoWatched("Math");
        QManagers::QAUTH->signInAnonymously();
        if (!rt.stepUntil([] { return QManagers::QAUTH->currentUser.has_value(); }, 600)) return false;
        const std::string uid = QManagers::QAUTH->currentUser->uid;
        auto db = std::dynamic_pointer_cast<services::EmbeddedDatabase>(services::Backends::database());
        ok = db && rt.stepUntil([&] { return db->serverValue("users/" + uid).exists(); }, 600);
        // Without these frames the analytics file might not exist yet, and a link in its place
        // might not have been touched.
        rt.step(120);  // the analytics and the push inbox have their turn
        return ok && QManagers::QUTILS->getHowToPlayVideoWatched("Math");
    }

    void expectOutsideUntouched() {
        EXPECT_EQ(fileBytes(decoy()), "decoy");
        EXPECT_EQ(modeOf(decoy()), 0644u);
        EXPECT_EQ(modeOf(base / "outside"), 0755u);
        // The decoy is the only entry allowed, so a file made through a link, such as the target
        // of a dangling one, fails here.
        for (const auto& e : fs::directory_iterator(base / "outside"))
            EXPECT_EQ(e.path(), decoy()) << "made outside the user data folder";
    }

    // Must be declared before base, which is initialised from its path; members are built in the
    // order of declaration.
    qtest::TempFolder temp{"quorvel-app-userdata-"};
    const fs::path base = temp.path();
};

TEST_F(UserDataFolderTest, LinksToAFileOutsideAreLeftAloneAndTheAppRunsInMemory) {
    const fs::path user = base / "user";
    fs::create_directories(user / "cloud");
    // Each link has the name of a file the app opens itself, so a store that followed it would
    // write into the decoy.
    for (const char* rel : {"prefs.db", "cloud/auth.sqlite", "cloud/analytics.jsonl"}) fs::create_symlink(decoy(), user / rel);
    // The target does not exist. Opening such a link for creation would make new.sqlite in the
    // outside folder, which a check on the decoy's bytes alone would not notice.
    fs::create_symlink(base / "outside" / "new.sqlite", user / "cloud" / "rtdb.sqlite");  // dangling

    EXPECT_TRUE(runApp(user));
    expectOutsideUntouched();
    EXPECT_TRUE(Log::contains("Prefs: " + (user / "prefs.db").string() + " cannot be used"));
    EXPECT_TRUE(Log::contains("Accounts database cannot be used; accounts are kept in memory for this run"));
    EXPECT_TRUE(Log::contains("data stays in memory for this run"));
    // At least one line for each of the four links made above.
    EXPECT_GE(Log::count("is a link; links in the user data folder are not followed"), 4);
    EXPECT_FALSE(Log::contains("Exception in"));
}

TEST_F(UserDataFolderTest, ACloudFolderLinkedOutsideIsLeftAloneAndTheAppRunsInMemory) {
    const fs::path user = base / "user";
    // Here the files have ordinary names but their folder leads outside, so checking only the last
    // part of each path would not be enough.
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
    // With a umask of 0 the system takes no bits away, so the modes found below are those the app
    // asked for. The umask belongs to the whole process and is put back before the first ASSERT,
    // which could leave the test early.
    const mode_t before = ::umask(0);
    // Neither "fresh" nor "user" exists yet, so the app has to make the folder itself.
    const fs::path user = base / "fresh" / "user";
    const bool ran = runApp(user);
    ::umask(before);
    ASSERT_TRUE(ran);
    // Checked on its own because the iterator below visits what is in the folder but not the
    // folder itself.
    EXPECT_EQ(modeOf(user), 0700u);
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(user)) {
        SCOPED_TRACE(e.path().string());
        EXPECT_EQ(modeOf(e.path()), e.is_directory() ? 0700u : 0600u);
        files += e.is_regular_file();
    }
    for (const char* rel : {"prefs.db", "cloud/auth.sqlite", "cloud/rtdb.sqlite", "cloud/analytics.jsonl"})
        EXPECT_TRUE(fs::exists(user / rel)) << rel;
    // Keeps the loop above from passing on a folder with hardly anything in it.
    EXPECT_GE(files, 4u);
}

} // namespace
