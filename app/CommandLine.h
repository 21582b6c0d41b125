#pragma once
// The quorvel command line: the options, the checks of their values and the usage text.
// Each option is one row of the table in CommandLine.cpp; --help is made from that table.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::app {

struct LaunchOptions {
    bool headless = false;
    int frames = -1;  // -1: until the window closes; with --headless, kDefaultHeadlessFrames
    std::string screenshot;
    std::string scene;
    std::string open;  // a view of the shell to open
    std::filesystem::path data;
    std::filesystem::path userData;
};

class CommandLine {
public:
    static constexpr int kDefaultHeadlessFrames = 600;
    static constexpr int kUsageError = 2;

    // What the caller knows before reading the arguments.
    struct Context {
        std::filesystem::path defaultData;      // used when --data is not given
        std::filesystem::path defaultUserData;  // used when --user-data is not given
        std::vector<std::string> appScenes;     // addresses --scene refuses (the app's own scenes)
        std::vector<std::string> views;         // the views --open knows, for its messages
        std::function<bool(const std::string&)> isKnownView;  // whether --open knows a view
    };

    struct Result {
        bool run = false;  // false: exit now with status
        int status = 0;
        std::string out;   // for stdout (the usage after --help)
        std::string err;   // for stderr
        LaunchOptions options;
    };

    // Reads the arguments (the program name left out), then checks the values against the
    // file system: --data must be a folder, --screenshot's folder must exist, and the user
    // data folder must be (or be made) a private folder; nothing else is created. Text from
    // the arguments is echoed with its control characters escaped.
    static Result parse(const std::vector<std::string>& args, const Context& context);
    static std::string usage();
};

} // namespace quorvel::app
