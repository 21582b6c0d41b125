// The command line: a table of argument lists with the exit status and message each gives,
// then the built app run with a few of them.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "tests/support/Files.h"

using quorvel::app::CommandLine;
namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder with the kinds of path the options must tell apart: a plain
// folder, a plain file and a folder open to all users. The context is built on these, so parse can
// be tested without the app's own folders, scenes or views.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tmp / "data");
        std::ofstream(tmp / "file") << "x";
        fs::create_directories(tmp / "shared");
        // Mode 01777 is full access for everyone plus the sticky bit, as on /tmp; --user-data has
        // to refuse such a folder.
        fs::permissions(tmp / "shared", fs::perms(01777));
        // The user folder is not made here, so that a test can see parse make it. The view check
        // wants at least one character after the 10 of "game-info:", so "game-info:Math" passes
        // and "game-info:" alone does not.
        context = {tmp / "data", tmp / "user", {"Boot", "Main", "Loading"}, {"games", "game-info:ID"},
                   [](const std::string& v) { return v == "games" || (v.rfind("game-info:", 0) == 0 && v.size() > 10); }};
    }
    std::string at(const char* rel) const { return (tmp / rel).string(); }

    // Must stay declared before tmp, which is initialised from it; members are initialised in the
    // order of their declaration.
    qtest::TempFolder temp{"quorvel-cli-"};
    const fs::path tmp = temp.path();
    CommandLine::Context context;
};

TEST_F(CommandLineTest, EachArgumentListGivesItsStatusAndMessage) {
    struct Case {
        std::vector<std::string> args;
        int status;         // -1: the app runs
        std::string text;   // in the message (stderr), or in the usage for status 0
    };
    // The number cases let only plain digits through: a sign, a blank, an exponent, trailing
    // letters or a value as large as 99999999999 is refused, with the argument quoted in the
    // message.
    const std::vector<Case> cases = {
        {{"--headless"}, -1, ""},
        {{"--headless", "--frames", "10", "--scene", "Math"}, -1, ""},
        {{"--frames", "0"}, -1, ""},
        {{"--help"}, 0, "--user-data DIR"},
        {{"-h"}, 0, "--data DIR"},
        {{"--frames", "1e12"}, 2, "--frames needs a whole number, 0 or more, not \"1e12\""},
        {{"--frames", "10abc"}, 2, "not \"10abc\""},
        {{"--frames", "-1"}, 2, "not \"-1\""},
        {{"--frames", "+5"}, 2, "not \"+5\""},
        {{"--frames", " 5"}, 2, "not \" 5\""},
        {{"--frames", "99999999999"}, 2, "not \"99999999999\""},
        {{"--frames"}, 2, "--frames needs a value (N)"},
        {{"--frames", ""}, 2, "--frames needs a value (N)"},
        {{"--scene", "--headless"}, 2, "--scene needs a value (ADDRESS)"},
        {{"--scene", "Main"}, 2, "--scene \"Main\" is one of the app's own scenes (Boot, Main, Loading)"},
        {{"--scene", "Boot"}, 2, "one of the app's own scenes"},
        {{"--open", "games"}, -1, ""},
        {{"--open", "game-info:Math", "--headless"}, -1, ""},
        {{"--open", "nowhere"}, 2, "--open \"nowhere\" is not a view of the shell (games, game-info:ID)"},
        {{"--open", "game-info:"}, 2, "is not a view of the shell"},
        {{"--open"}, 2, "--open needs a value (VIEW)"},
        {{"--scene", "Loading"}, 2, "one of the app's own scenes"},
        {{"--user-data", at("file")}, 2, "--user-data \"" + at("file") + "\" is not a folder"},
        {{"--user-data", "/dev/null"}, 2, "--user-data \"/dev/null\" is not a folder"},
        {{"--user-data", at("shared")}, 2, "cannot be used: it is a folder shared by several users"},
        {{"--data", at("missing")}, 2, "--data \"" + at("missing") + "\" is not a folder"},
        {{"--data", at("file")}, 2, "is not a folder"},
        {{"--screenshot", at("missing/shot.png")}, 2, "its folder \"" + at("missing") + "\" does not exist"},
        {{"--screenshot", at("data")}, 2, "is a folder, not a file name"},
        {{"--bogus"}, 2, "unknown option \"--bogus\""},
        {{"--bogus\x1b[2J\n"}, 2, "unknown option \"--bogus\\x1b[2J\\n\""},
        {{"stray"}, 2, "unexpected argument \"stray\""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += "[" + a + "] ";
        // Names the argument list in a failure message; the brackets make empty and blank
        // arguments visible.
        SCOPED_TRACE(line);
        const CommandLine::Result r = CommandLine::parse(c.args, context);
        EXPECT_EQ(r.run, c.status < 0);
        if (c.status < 0) {
            EXPECT_TRUE(r.err.empty()) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, c.status);
        const std::string& shown = c.status == 0 ? r.out : r.err;
        EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
        // The usage first after --help; after an error, the message and then the usage line.
        EXPECT_EQ(shown.find(c.status == 0 ? "usage: quorvel" : "quorvel: "), 0u) << shown;
        EXPECT_NE(shown.find("usage: quorvel ["), std::string::npos) << shown;
        // Control characters in an argument must come out escaped, as in the "--bogus\x1b[2J\n"
        // case, so that they cannot act on the terminal. The cast keeps bytes above 0x7f from
        // counting as negative where char is signed.
        for (char ch : r.err) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << r.err;
    }
    // Nothing was made for a screenshot that could not be saved.
    EXPECT_FALSE(fs::exists(tmp / "missing"));
    // A refused shared folder keeps its mode; parse must not narrow it to owner-only, the mode it
    // gives a folder it makes.
    EXPECT_EQ(fs::status(tmp / "shared").permissions(), fs::perms(01777));
}

// The first list leaves frames, data and user data to their defaults; the second sets each of
// them, so a default that overrode a given value would show.
TEST_F(CommandLineTest, TheValuesTakenAndTheDefaults) {
    auto r = CommandLine::parse({"--headless"}, context);
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.frames, CommandLine::kDefaultHeadlessFrames);
    EXPECT_EQ(r.options.data, context.defaultData);
    EXPECT_EQ(r.options.userData, context.defaultUserData);
    struct stat s {};
    ASSERT_EQ(::stat(context.defaultUserData.c_str(), &s), 0);  // made, owner-only
    EXPECT_EQ(s.st_mode & 0777, 0700u);

    r = CommandLine::parse({"--frames", "7", "--screenshot", at("shot.png"), "--data", at("data"), "--user-data", at("u"),
                            "--scene", "DemoTapGame"},
                           context);
    ASSERT_TRUE(r.run);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, 7);
    EXPECT_EQ(r.options.screenshot, at("shot.png"));
    EXPECT_EQ(r.options.scene, "DemoTapGame");
    EXPECT_EQ(r.options.userData, tmp / "u");

    // Every option is in the help, each once in the synopsis.
    const std::string help = CommandLine::usage();
    // The opening bracket ties the match to the synopsis form, as in "[--frames", so a mention in
    // a description alone does not count.
    for (const char* name : {"--headless", "--frames", "--screenshot", "--scene", "--open", "--data", "--user-data", "--help"})
        EXPECT_NE(help.find(std::string("[") + name), std::string::npos) << name;
    // Walks the help line by line, end being the next newline, and holds each line to 80
    // characters.
    for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
}

// The built binary: its exit status and what it prints.
struct AppRun {
    // Stays -1 for a run that could not be started or did not exit normally, for example one ended
    // by a signal.
    int status = -1;
    std::string output;
};

// Runs the binary through the shell, which splits args at blanks, with stderr joined to stdout so
// that one text holds both.
AppRun runApp(const std::string& args) {
    AppRun r;
    const std::string command = std::string(QUORVEL_APP_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // pclose waits for the process and returns a wait status, which has to be decoded to get the
    // exit code.
    const int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST_F(CommandLineTest, TheBuiltAppExitsWithTheStatusAndMessageOfItsCommandLine) {
    const std::string user = at("user");
    struct Case {
        std::string args;
        int status;
        std::string text;
    };
    // The binary uses its own context, so the list of views in its message starts with home,
    // unlike the fixture's.
    for (const Case& c : {Case{"--headless --scene Main --user-data " + user, 2, "is one of the app's own scenes"},
                          Case{"--headless --frames 10abc", 2, "not \"10abc\""},
                          Case{"--headless --open lobby --user-data " + user, 2, "is not a view of the shell (home, games,"},
                          Case{"--headless --user-data /dev/null", 2, "is not a folder"},
                          Case{"--help", 0, "--user-data DIR"}}) {
        SCOPED_TRACE(c.args);
        AppRun r = runApp(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.text), std::string::npos) << r.output;
    }
    // A refused command line must end before a preferences file is made in the user folder.
    EXPECT_FALSE(fs::exists(fs::path(user) / "prefs.db"));

    // A run that works prints where its screenshot went.
    const std::string shot = at("shot.png");
    AppRun ok = runApp("--headless --frames 30 --user-data " + user + " --screenshot " + shot);
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("Screenshot saved: " + shot), std::string::npos) << ok.output;
    EXPECT_TRUE(fs::is_regular_file(shot));
}

} // namespace
