#pragma once
// The debug log. Fixed messages with "{0}"-style placeholders; on in debug and test
// builds, silent in release builds; tests can capture every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // "{0}", "{1}"... replaced by the arguments in order; other text kept as is.
    static std::string format(std::string_view pattern, const std::vector<std::string>& args);

    // Outside text made safe to print: control characters, backslashes and bytes that are
    // not UTF-8 become escapes ("\n", "\\", "\x1b"); at most maxBytes of the text are
    // kept, and "..." marks a cut.
    static std::string escaped(std::string_view text, size_t maxBytes = 200);

    static void setEnabled(bool on);
    static bool enabled();
    // Whether lines also go to stderr (default on in the app, off under tests).
    static void setEcho(bool on);

    // Capture: every line written while enabled is kept here (thread-safe).
    static void startCapture();
    static void stopCapture();
    static std::vector<LogLine> captured();
    static bool contains(std::string_view text);
    static int count(std::string_view text);
    static void clearCapture();
};

// Captures the log for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture() { Log::clearCapture(); Log::startCapture(); }
    ~LogCapture() { Log::stopCapture(); }
    bool contains(std::string_view t) const { return Log::contains(t); }
    int count(std::string_view t) const { return Log::count(t); }
    std::vector<LogLine> lines() const { return Log::captured(); }
    void clear() { Log::clearCapture(); }
};

} // namespace engine
