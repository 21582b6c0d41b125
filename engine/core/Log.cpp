/*
 * Sends log lines to stderr, to an in-memory list, or to both, and prepares text for them. write
 * checks three atomic switches without locking, while the captured lines are shared between
 * threads under g_mutex. The two text helpers touch no shared state.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/Utf8.h"

namespace engine {
namespace {
#ifdef QUORVEL_DEBUG_BUILD
// The build type sets only the starting value; setEnabled can change it at run time.
std::atomic<bool> g_enabled{true};
#else
std::atomic<bool> g_enabled{false};
#endif
std::atomic<bool> g_echo{false};
std::atomic<bool> g_capture{false};
std::mutex g_mutex;
std::vector<LogLine>& lines() {
    static std::vector<LogLine> l;
    return l;
}
} // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (!g_enabled.load()) return;
    if (g_echo.load()) {
        const char* tag = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "[warning] " : "[error] ");
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (g_capture.load()) {
        std::lock_guard<std::mutex> lock(g_mutex);
        lines().push_back({level, std::string(text)});
    }
}

// "{1} of {0}" with "5" and "2" gives "2 of 5". A placeholder without a matching argument is
// copied as it stands, and inserted arguments are not searched for placeholders.
std::string Log::format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            bool digits = false;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
                n = n * 10 + static_cast<size_t>(pattern[j] - '0');
                ++j;
                digits = true;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
                out += args[n];
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// The limit counts input bytes, so the result can be longer. A sequence split by the cut is
// escaped: a two-byte character starting with C3 and a limit of 1 gives "\xc3...".
std::string Log::escaped(std::string_view text, size_t maxBytes) {
    static const char* hex = "0123456789abcdef";
    const bool cut = text.size() > maxBytes;
    std::string_view kept = text.substr(0, maxBytes);
    std::string out;
    out.reserve(kept.size() + 8);
    for (size_t i = 0; i < kept.size();) {
        const auto c = static_cast<unsigned char>(kept[i]);
        const size_t n = Utf8::sequenceLength(c);
        const std::string_view seq = kept.substr(i, n);
        // A whole sequence other than a C1 control (U+0080 to U+009F) is kept as it is.
        const bool c1 = n == 2 && c == 0xC2 && seq.size() == 2 && static_cast<unsigned char>(seq[1]) < 0xA0;
        if (n > 1 && seq.size() == n && Utf8::isValid(seq) && !c1) {
            out += seq;
            i += n;
            continue;
        }
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            // One digit for each half of the byte: 0x1b gives 1, then b.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    if (cut) out += "...";
    return out;
}

void Log::setEnabled(bool on) { g_enabled = on; }
bool Log::enabled() { return g_enabled.load(); }
void Log::setEcho(bool on) { g_echo = on; }
void Log::startCapture() { g_capture = true; }
void Log::stopCapture() { g_capture = false; }
// Returns a copy, so the caller can read it without the lock while other threads keep writing.
std::vector<LogLine> Log::captured() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return lines();
}
bool Log::contains(std::string_view text) { return count(text) > 0; }
// Counts matching lines, not occurrences within a line; an empty text matches every line.
int Log::count(std::string_view text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (auto& l : lines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}
void Log::clearCapture() {
    std::lock_guard<std::mutex> lock(g_mutex);
    lines().clear();
}

} // namespace engine
