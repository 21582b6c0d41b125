// The user data folder against bad files: preference rows and stores that cannot be read,
// links to places outside the folder, permissive modes, and files too large or unreadable.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/PrivateFiles.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Files.h"
#include "tests/support/PermissionsEnforced.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using qtest::modeOf;
std::string bytesOf(const fs::path& p) { return qtest::fileBytes(p); }

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back at once.
void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Edits a store through a connection of its own, apart from Prefs. A failed open ends only this
// helper, since ASSERT returns from the function it stands in; the calling test goes on.
void sql(const fs::path& db, const char* statements) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(h, statements, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // The message was allocated by SQLite and must be freed by it; null, as after success, is
    // accepted.
    sqlite3_free(err);
    sqlite3_close(h);
}

// Gives the entries directly in the folder whose names start with the prefix, in no particular
// order. Searching backwards from position 0 can match only at the start of the name.
std::vector<fs::path> asideCopies(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

// A user data folder of its own beside an "outside" folder that holds decoys, which no test
// may change.
class UserDataFilesTest : public qtest::EngineFixture {
protected:
    // The temporary folder is made here because the writable root in the options lies inside it.
    // Tests that need a preference file open one by path themselves.
    HeadlessOptions options() override {
        temp = std::make_unique<qtest::TempFolder>("quorvel-userdata-");
        base = temp->path();
        fs::create_directories(base / "outside");
        HeadlessOptions o;
        o.writableRoot = base / "user";
        o.inMemoryPrefs = true;
        return o;
    }
    // The base set-up has to run first: it leads to options(), which makes the outside folder the
    // decoy is written into, and root can be read back only once the runtime has set it.
    void SetUp() override {
        EngineFixture::SetUp();
        root = Assets::writableRoot();
        writeBytes(decoy(), "decoy");
        // Both modes are set outright, so the later comparison does not depend on the umask of the
        // process running the tests.
        fs::permissions(decoy(), fs::perms(0644));
        fs::permissions(base / "outside", fs::perms(0755));
    }
    // Preferences are closed and the runtime is stopped before the folder goes. One test takes all
    // rights from the GamePresets folders and may leave early, so access is given back here;
    // otherwise their contents could not be removed. In the other tests the paths may not exist,
    // which the error code absorbs.
    void TearDown() override {
        Prefs::close();
        EngineFixture::TearDown();
        std::error_code ec;
        for (const fs::path& p : {base / "data" / "GamePresets", base / "user" / "GamePresets"})
            fs::permissions(p, fs::perms::owner_all, ec);
        temp.reset();
    }
    fs::path decoy() const { return base / "outside" / "decoy"; }
    // Checks content and modes as well as the number of entries, so a write or a mode change that
    // went through a link shows up, and so does a new file placed beside the decoy.
    void expectDecoyUntouched() {
        EXPECT_EQ(bytesOf(decoy()), "decoy");
        EXPECT_EQ(modeOf(decoy()), 0644u);
        EXPECT_EQ(modeOf(base / "outside"), 0755u);
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(base / "outside")) ++entries;
        EXPECT_EQ(entries, 1u) << "something was made outside the user data folder";
    }

    // Held by pointer because it is made in options() and must be released at a set point, at the
    // end of TearDown.
    std::unique_ptr<qtest::TempFolder> temp;
    fs::path base;
    // The user data folder as Assets reports it. The outside folder is its sibling below base, so
    // a link to it leads out of root.
    fs::path root;
};

TEST_F(UserDataFilesTest, PreferenceRowsThatCannotBeReadAreSkippedWithOneLineEach) {
    const fs::path db = root / "prefs.db";
    Prefs::open(db.string());
    Prefs::setString("Lang", "TR");
    Prefs::setInt("htp_Math", 1);
    // Closed so that the rows below are added while Prefs has no hold on the store.
    Prefs::close();
    // Each row is bad in one way: no key, a kind of 99, a kind that is text, and a kind below
    // zero. That accounts for the four log lines expected after the reopen.
    sql(db, "INSERT INTO prefs VALUES(NULL, 2, 'x');"
            "INSERT INTO prefs VALUES('kind99', 99, 'x');"
            "INSERT INTO prefs VALUES('kindText', 'abc', 'x');"
            "INSERT INTO prefs VALUES('negative', -1, 'x');");

    // Cleared so that the count covers this open alone.
    Log::clearCapture();
    Prefs::open(db.string());
    EXPECT_EQ(Log::count("Prefs: skipped unreadable row"), 4);
    EXPECT_EQ(Prefs::getString("Lang"), "TR");
    EXPECT_EQ(Prefs::getInt("htp_Math"), 1);
    EXPECT_FALSE(Prefs::hasKey("kind99"));
    // The store still writes, and a new value replaces the bad row of its key.
    Prefs::setInt("kind99", 7);
    Prefs::close();
    Prefs::open(db.string());
    EXPECT_EQ(Prefs::getInt("kind99"), 7);
    // Single bad rows do not make the whole file unreadable, so no copy is set aside.
    EXPECT_TRUE(asideCopies(root, "prefs.db.unreadable-").empty());
}

TEST_F(UserDataFilesTest, AnUnreadablePreferenceFileIsKeptAsideOnceAndAFreshStoreKeepsWhatIsSaved) {
    const fs::path db = root / "prefs.db";
    // The damage is a function and not ready-made content, because each bad file must be built
    // after the folder has been emptied for its case.
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"random bytes",
         [&] {
             // The fixed seed gives the same 5000 bytes on every run, so a failure can be
             // repeated.
             std::mt19937 gen(7);
             std::string noise(5000, '\0');
             for (char& c : noise) c = static_cast<char>(gen());
             writeBytes(db, noise);
         }},
        {"a truncated store",
         [&] {
             Prefs::open(db.string());
             // The values alone take 400 times 100, or 40,000 bytes. Cutting the closed file to
             // 8192 bytes leaves its header whole but drops pages that the store still refers to.
             for (int i = 0; i < 400; ++i) Prefs::setString("key" + std::to_string(i), std::string(100, 'v'));
             Prefs::close();
             fs::resize_file(db, 8192);
         }},
        {"another table of that name", [&] { sql(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the folder keeps the aside copy of one case out of the count of the next.
        for (const auto& e : fs::directory_iterator(root)) fs::remove(e.path());
        c.make();
        // Taken before the open, which is the step that moves the bad file away and starts a new
        // one.
        const std::string bad = bytesOf(db);
        Log::clearCapture();

        Prefs::open(db.string());
        EXPECT_EQ(Log::count("was not a readable preference store"), 1);
        auto aside = asideCopies(root, "prefs.db.unreadable-");
        // An ASSERT, because the lines below read the first element and there must be one.
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(bytesOf(aside[0]) == bad) << "the bad file was changed before it was kept aside";
        EXPECT_EQ(modeOf(aside[0]), 0600u);

        Prefs::setString("Lang", "DE");
        Prefs::setInt("htp_Math", 1);
        Prefs::close();
        // The replacement must be a sound store: this second open returns the saved values and may
        // not log a single line from Prefs.
        Log::clearCapture();
        Prefs::open(db.string());
        EXPECT_EQ(Prefs::getString("Lang"), "DE");
        EXPECT_EQ(Prefs::getInt("htp_Math"), 1);
        EXPECT_FALSE(Log::contains("Prefs:"));
        Prefs::close();
    }
}

TEST_F(UserDataFilesTest, APreferenceFileThatIsALinkIsRefusedAndThePreferencesStayInMemory) {
    const fs::path db = root / "prefs.db";
    const fs::path missingTarget = base / "outside" / "made.db";
    struct Case {
        const char* name;
        fs::path link;
        fs::path target;
    };
    // The dangling link matters because opening it for writing would create its target. The third
    // case links only the -wal file, which SQLite keeps beside the database and would open by
    // name, so checking the database path alone is not enough.
    for (const Case& c : {Case{"a link to a file elsewhere", db, decoy()}, Case{"a dangling link", db, missingTarget},
                          Case{"its journal a link", fs::path(db.string() + "-wal"), decoy()}}) {
        SCOPED_TRACE(c.name);
        // Removing a link removes the link itself and leaves its target, so the decoy survives the
        // clean-up between cases.
        for (const auto& e : fs::directory_iterator(root)) fs::remove(e.path());
        fs::create_symlink(c.target, c.link);
        Log::clearCapture();

        // False means only that the file is not used. Preferences go on working in memory, as the
        // write and read below show.
        EXPECT_FALSE(Prefs::open(db.string()));
        EXPECT_TRUE(Log::contains("is a link; links in the user data folder are not followed"));
        EXPECT_TRUE(Log::contains("preferences are kept in memory for this run"));
        Prefs::setString("Lang", "TR");
        EXPECT_EQ(Prefs::getString("Lang"), "TR");
        Prefs::close();
        expectDecoyUntouched();
        EXPECT_FALSE(fs::exists(missingTarget));
        // The link is left as it was found, neither deleted nor replaced by a real file.
        EXPECT_TRUE(fs::is_symlink(c.link));
    }
}

TEST_F(UserDataFilesTest, ALinkedFolderOrFileBelowTheRootIsNeitherFollowedNorChanged) {
    fs::create_directory_symlink(base / "outside", root / "cloud");
    fs::create_directories(root / "GamePresets");
    fs::create_symlink(decoy(), root / "GamePresets" / "workouts.json");

    // These six calls meet the link as the last part of the path or as a folder on the way, and
    // each adds one refusal to the count below. The decoy could be read through the link, so an
    // empty result there comes from the refusal.
    EXPECT_FALSE(PrivateFiles::makeFolder(root / "cloud"));
    EXPECT_FALSE(PrivateFiles::makeFolder(root / "cloud" / "push-inbox"));
    EXPECT_FALSE(PrivateFiles::prepareDatabase(root / "cloud" / "rtdb.sqlite"));
    EXPECT_FALSE(PrivateFiles::append(root / "cloud" / "analytics.jsonl", "{}\n"));
    EXPECT_FALSE(Assets::writeWritable("cloud/notifications.json", "{}"));
    EXPECT_FALSE(PrivateFiles::read(root / "cloud" / "decoy").has_value());
    EXPECT_EQ(Log::count("Private folder refused: "), 6);

    // A linked override file is read as none and not written through.
    EXPECT_TRUE(Assets::writableExists("GamePresets/workouts.json"));
    EXPECT_FALSE(Assets::readWritable("GamePresets/workouts.json").has_value());
    EXPECT_FALSE(Assets::writeWritable("GamePresets/workouts.json", "[]"));
    EXPECT_EQ(Log::count("Private file refused: "), 2);
    expectDecoyUntouched();
}

TEST_F(UserDataFilesTest, UnderAPermissiveUmaskEveryFolderAndFileIsTheOwnersOnly) {
    // Umask 0 removes no permission bits, so owner-only modes can come only from what the engine
    // asks for. The old mask is restored by the destructor, also when an ASSERT leaves the test
    // early.
    struct PermissiveUmask {
        mode_t before = ::umask(0);
        ~PermissiveUmask() { ::umask(before); }
    };
    // An optional, so that the mask can be put back before the checks and not only at the end of
    // the test.
    std::optional<PermissiveUmask> umask0(std::in_place);
    // Two levels are missing here, fresh and user, so the parents the engine makes on the way are
    // tested too.
    const fs::path fresh = base / "fresh" / "user";
    Assets::setWritableRoot(fresh);
    Prefs::open((fresh / "prefs.db").string());
    Prefs::setString("Lang", "TR");
    ASSERT_TRUE(Assets::writeWritable("GamePresets/Localization/EN.json", "[]"));
    ASSERT_TRUE(PrivateFiles::append(fresh / "cloud" / "analytics.jsonl", "{}\n"));
    ASSERT_TRUE(PrivateFiles::prepareDatabase(fresh / "cloud" / "rtdb.sqlite"));
    // Made before this version, open to others: made owner-only when next used.
    fs::create_directories(fresh / "old");
    writeBytes(fresh / "old" / "list.json", "[]");
    fs::permissions(fresh / "old", fs::perms(0777));
    fs::permissions(fresh / "old" / "list.json", fs::perms(0666));
    EXPECT_EQ(Assets::readWritable("old/list.json").value_or(""), "[]");
    umask0.reset();

    // Checked apart because the walk below visits what is inside this folder, not the folder
    // itself.
    EXPECT_EQ(modeOf(base / "fresh"), 0700u);
    for (const auto& e : fs::recursive_directory_iterator(base / "fresh")) {
        SCOPED_TRACE(e.path().string());
        EXPECT_EQ(modeOf(e.path()), e.is_directory() ? 0700u : 0600u);
    }
    // Preferences are still open, so the write-ahead file was there during the walk and had its
    // mode checked with the rest.
    EXPECT_TRUE(fs::exists(fresh / "prefs.db-wal"));

    // An existing user data folder open to others is made owner-only, with a warning.
    Prefs::close();
    fs::permissions(fresh, fs::perms(0755));
    Log::clearCapture();
    Assets::setWritableRoot(fresh);
    EXPECT_EQ(modeOf(fresh), 0700u);
    EXPECT_TRUE(Log::contains("was open to other users; it is owner-only now"));
}

TEST_F(UserDataFilesTest, AUserDataFolderThatIsNotAPrivateFolderIsRefused) {
    writeBytes(base / "file", "x");
    fs::create_directories(base / "shared");
    // Open to everyone with the sticky bit set, the mode usual for a common temporary folder.
    // Unlike a folder that is merely readable by others, it is refused and not tightened, since
    // other users may depend on it; its mode must be the same afterwards.
    fs::permissions(base / "shared", fs::perms(01777));
    struct Case {
        fs::path dir;
        const char* why;
    };
    for (const Case& c : {Case{base / "file", "it is not a folder"}, Case{"/dev/null", "it is not a folder"},
                          Case{base / "shared", "it is a folder shared by several users"}}) {
        SCOPED_TRACE(c.dir.string());
        std::string why;
        EXPECT_FALSE(PrivateFiles::setRoot(c.dir, &why));
        EXPECT_EQ(why, c.why);
        // Nothing below a refused folder is made.
        EXPECT_FALSE(PrivateFiles::write(c.dir / "prefs.json", "{}"));
    }
    EXPECT_EQ(modeOf(base / "shared"), 01777u);
    EXPECT_TRUE(fs::is_empty(base / "shared"));
}

TEST_F(UserDataFilesTest, FilesTooLargeOrUnreadableAreLoggedAndReadAsNone) {
    // One byte above the limit, the smallest size that must be refused.
    const std::string big(PrivateFiles::kMaxReadBytes + 1, ' ');
    writeBytes(root / "big.json", big);
    EXPECT_FALSE(Assets::readWritable("big.json").has_value());
    EXPECT_TRUE(Log::contains("above the limit of 4 MB"));

    fs::path data = base / "data";
    fs::create_directories(data / "GamePresets");
    writeBytes(data / "GamePresets" / "workouts.json", big);
    writeBytes(data / "GamePresets" / "tutorials.json", "[1]");
    // Opening a pipe for reading normally waits for a writer, and none comes here. The loader has
    // to notice the file type without getting stuck.
    ASSERT_EQ(::mkfifo((data / "GamePresets" / "pipe.json").c_str(), 0600), 0);
    Assets::setDataRoot(data);
    Log::clearCapture();
    EXPECT_FALSE(Assets::loadTextResource("GamePresets/workouts").has_value());
    EXPECT_EQ(Log::count("above the limit of 4 MB"), 1);
    EXPECT_FALSE(Assets::loadTextResource("GamePresets/pipe").has_value());  // returns at once
    EXPECT_TRUE(Log::contains("it is not a plain file"));

    // Permission bits do not hold back a superuser, so the rest runs only where they take effect.
    // The checks above count either way.
    qtest::PermissionsEnforced enforced;
    if (!enforced.active()) GTEST_SKIP() << "permission bits cannot be enforced here";
    // Without rights on the folder, the files inside can be neither opened nor looked up, although
    // they exist.
    fs::permissions(data / "GamePresets", fs::perms::none);
    fs::create_directories(root / "GamePresets");
    // Written before the rights are taken away, as it could not be made afterwards.
    writeBytes(root / "GamePresets" / "gameTutorials.json", "[]");
    fs::permissions(root / "GamePresets", fs::perms::none);
    Log::clearCapture();
    EXPECT_FALSE(Assets::loadTextResource("GamePresets/tutorials").has_value());
    EXPECT_EQ(Log::count("Data file could not be read"), 1);  // not once per extension tried
    EXPECT_FALSE(Assets::writableExists("GamePresets/gameTutorials.json"));
    EXPECT_FALSE(Assets::readWritable("GamePresets/gameTutorials.json").has_value());
    EXPECT_FALSE(Assets::createWritableDirectory("GamePresets"));
    EXPECT_TRUE(Log::contains("Permission denied"));
    fs::permissions(data / "GamePresets", fs::perms::owner_all);
    fs::permissions(root / "GamePresets", fs::perms::owner_all);
}

} // namespace
