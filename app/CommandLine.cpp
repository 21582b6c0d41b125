/*
 * Turns the argument list into a Result that holds either options to run with or text and a status
 * to exit with. One static table drives both halves: parse looks a name up and calls that row's
 * setter, and the synopsis and help are made from the same rows. Arguments are read left to right,
 * stopping at the first refusal or at --help. Checks that depend on the file system or on the
 * caller's context wait until the whole list has been read. They also fill in the default folders,
 * and the last one sets the root of the private files, an effect that outlives the returned
 * Result.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <system_error>

#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace quorvel::app {
namespace {

std::string inQuotes(std::string_view text) { return "\"" + engine::Log::escaped(text) + "\""; }

// Takes an option's value; the reason when the value is refused, empty when it is taken.
using Apply = std::function<std::string(LaunchOptions&, const std::string&)>;

// A non-null value makes parse consume the next argument, and a null apply makes it stop and
// return the usage.
struct Option {
    const char* name;
    const char* value;  // the value's name in the usage; nullptr for a switch
    const char* help;
    Apply apply;        // nullptr for --help
};

// from_chars skips no spaces and reports where it stopped, so "12x" is refused by the end check
// and a number too large for int by its error code. On refusal out keeps its old value.
std::string wholeNumber(const std::string& text, int& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < 0)
        return "needs a whole number, 0 or more, not " + inQuotes(text);
    out = v;
    return {};
}

// Accepts any string and overwrites the field, so when an option is repeated the last value wins.
// What the value means is tested later, in check.
Apply text(std::string LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string& v) {
        o.*field = v;
        return std::string();
    };
}

Apply path(fs::path LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string& v) {
        o.*field = v;
        return std::string();
    };
}

// Built on the first call and not changed afterwards, so the row pointers that find returns stay
// valid. Row order is also the order in the usage text.
const std::vector<Option>& table() {
    static const std::vector<Option> options = {
        {"--headless", nullptr, "run without a window (fixed 1/60 s frames)",
         [](LaunchOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames (with --headless: 600 when not given)",
         [](LaunchOptions& o, const std::string& v) { return wholeNumber(v, o.frames); }},
        {"--screenshot", "FILE", "save the last frame as a PNG file (its folder must exist)", text(&LaunchOptions::screenshot)},
        {"--scene", "ADDRESS", "developer launcher: open a game or prototype scene by its address", text(&LaunchOptions::scene)},
        {"--open", "VIEW", "developer option: open a view of the shell once it is built (home, games, workouts, lab, "
                           "settings, game-info:ID, how-to-play:ID, workout:ID, workout-info:ID, offline, lab:activity, "
                           "lab:performance, lab:games, lab:badges, lab:trends, lab:percentile, lab:summary, lab:dropsgains)",
         text(&LaunchOptions::open)},
        {"--data", "DIR", "the read-only data folder (default: $QUORVEL_DATA, else the data folder beside the binary)",
         path(&LaunchOptions::data)},
        {"--user-data", "DIR", "the user data folder, kept owner-only (default: $XDG_DATA_HOME/quorvel, else ~/.local/share/quorvel)",
         path(&LaunchOptions::userData)},
        {"--help", nullptr, "show this help and exit (also -h)", nullptr},
    };
    return options;
}

// The match is exact, so "--frames=5" is not found: a value has to be an argument of its own.
const Option* find(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Option& o : table())
        if (name == o.name) return &o;
    return nullptr;
}

std::string synopsis() {
    std::string out = "usage: quorvel";
    size_t lineStart = 0;
    for (const Option& o : table()) {
        std::string item = std::string(" [") + o.name + (o.value ? std::string(" ") + o.value : "") + "]";
        // Breaks before an item that would pass column 80. The first four options bring the line
        // to 78, and " [--open VIEW]" would make it 92, so it starts the next line. The 14 spaces
        // are as wide as "usage: quorvel", which lines the brackets up.
        if (out.size() - lineStart + item.size() > 80) {
            out += "\n";
            lineStart = out.size();
            out += std::string(14, ' ');
        }
        out += item;
    }
    return out + "\n";
}

// run keeps its default of false, and the options read so far are dropped with the old Result.
CommandLine::Result refuse(const std::string& why) {
    CommandLine::Result r;
    r.status = CommandLine::kUsageError;
    r.err = "quorvel: " + why + "\n" + synopsis();
    return r;
}

bool isFolder(const fs::path& p) {
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The checks against the file system, once every option is read. Empty when all hold.
std::string check(LaunchOptions& o, const CommandLine::Context& context) {
    const auto& own = context.appScenes;
    if (std::find(own.begin(), own.end(), o.scene) != own.end()) {
        std::string names;
        for (const auto& s : own) names += (names.empty() ? "" : ", ") + s;
        return "--scene " + inQuotes(o.scene) + " is one of the app's own scenes (" + names + "); give the address of a game or a prototype";
    }
    // Without an isKnownView callback any view name passes; testing it first also avoids calling
    // an empty std::function, which throws.
    if (!o.open.empty() && context.isKnownView && !context.isKnownView(o.open)) {
        std::string names;
        for (const auto& v : context.views) names += (names.empty() ? "" : ", ") + v;
        return "--open " + inQuotes(o.open) + " is not a view of the shell (" + names + ")";
    }
    // The default is taken as it is; the folder test applies to a path given by the user.
    if (o.data.empty()) o.data = context.defaultData;
    else if (!isFolder(o.data)) return "--data " + inQuotes(o.data.string()) + " is not a folder";
    if (!o.screenshot.empty()) {
        fs::path file(o.screenshot);
        // A bare name such as "shot.png" has an empty parent path, which would fail the folder
        // test, so it is checked as the current folder.
        fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        if (!isFolder(folder))
            return "--screenshot " + inQuotes(o.screenshot) + ": its folder " + inQuotes(folder.string()) + " does not exist";
        if (isFolder(file)) return "--screenshot " + inQuotes(o.screenshot) + " is a folder, not a file name";
    }
    // Noted before the default is filled in, so that messages name --user-data just when the user
    // typed it.
    const bool given = !o.userData.empty();
    if (!given) o.userData = context.defaultUserData;
    const std::string named = (given ? "--user-data " : "the user data folder ") + inQuotes(o.userData.string());
    std::error_code ec;
    if (fs::exists(o.userData, ec) && !isFolder(o.userData)) return named + " is not a folder";
    std::string why;
    // Comes last so that a command line refused by an earlier check leaves the private root alone.
    if (!engine::PrivateFiles::setRoot(o.userData, &why)) return named + " cannot be used: " + why;
    return {};
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args, const Context& context) {
    Result r;
    for (size_t i = 0; i < args.size(); ++i) {
        const Option* o = find(args[i]);
        if (!o) {
            // rfind with position 0 is a "starts with" test. An empty argument fails it and is
            // reported as unexpected.
            const bool option = args[i].rfind("-", 0) == 0;
            return refuse(std::string(option ? "unknown option " : "unexpected argument ") + inQuotes(args[i]));
        }
        // Help wins over whatever follows it, but a bad argument before it has already been
        // refused. Status stays 0 and the file system is not touched.
        if (!o->apply) {
            Result help;
            help.out = usage();
            return help;
        }
        std::string value;
        if (o->value) {
            // A following "--" means the value was forgotten, as in "--scene --headless". A single
            // dash passes, so "--frames -5" reaches wholeNumber and gets its more exact message.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
                return refuse(std::string(o->name) + " needs a value (" + o->value + ")");
            value = args[++i];
        }
        if (std::string why = o->apply(r.options, value); !why.empty()) return refuse(std::string(o->name) + " " + why);
    }
    // Negative still means "not given" here, because wholeNumber refuses negative input; an
    // explicit 0 is kept.
    if (r.options.headless && r.options.frames < 0) r.options.frames = kDefaultHeadlessFrames;
    if (std::string why = check(r.options, context); !why.empty()) return refuse(why);
    r.run = true;
    return r;
}

std::string CommandLine::usage() {
    constexpr size_t kHelpColumn = 22, kWidth = 80;
    std::string out = synopsis() + "options:\n";
    for (const Option& o : table()) {
        std::string line = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Leaves at least two spaces after the name and pads short ones to the help column: "
        // --headless" grows from 12 to 22 characters.
        line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
        // The help text wrapped at word ends under its column.
        std::string_view rest = o.help;
        while (!rest.empty()) {
            // Normally 80 - 22 = 58 characters; the min keeps at least 20 for the help even after
            // a very long option name.
            size_t room = kWidth - std::min(line.size(), kWidth - 20);
            size_t cut = rest.size() <= room ? rest.size() : rest.rfind(' ', room);
            if (cut == std::string_view::npos || cut == 0) cut = std::min(rest.size(), room);
            out += line + std::string(rest.substr(0, cut)) + "\n";
            rest.remove_prefix(std::min(rest.size(), cut + 1));
            line.assign(kHelpColumn, ' ');
        }
    }
    out += "Without --headless a window opens; closing it (or Ctrl+C in the terminal) quits.\n";
    return out;
}

} // namespace quorvel::app
