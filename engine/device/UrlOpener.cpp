/*
 * Checks an address against a short list of schemes before recording it and handing it to SDL.
 * open() relies on isAllowed(), which rejects blanks and control characters first, then looks at
 * the scheme and what follows it. The latest 256 accepted addresses stay in the shared state until
 * shutdown.
 */
#include "engine/device/UrlOpener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct State {
    bool hooked = false;
    std::vector<std::string> opened;
};
State& st() {
    static State s;
    return s;
}

std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string s;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        s.push_back(static_cast<char>(std::tolower(c)));
    }
    return s;
}

bool cleanText(const std::string& url) {
    // Read as unsigned, bytes above 0x7f, as in UTF-8 text, pass; as negative chars they would
    // count as below 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

bool UrlOpener::isAllowed(const std::string& url) {
    if (url.empty() || !cleanText(url)) return false;
    std::string scheme = schemeOf(url);
    // "mailto:" is 7 characters long, so something must follow it.
    if (scheme == "mailto") return url.size() > 7;
    if (scheme != "http" && scheme != "https") return false;
    size_t rest = scheme.size() + 1;
    // A web address names a host: "https://host...".
    return url.compare(rest, 2, "//") == 0 && url.size() > rest + 2 && url[rest + 2] != '/';
}

bool UrlOpener::open(const std::string& url) {
    auto& s = st();
    if (!s.hooked) {
        s.hooked = true;
        Engine::addHook(Phase::Shutdown, [] { st().opened.clear(); });
    }
    if (!isAllowed(url)) {
        std::string scheme = schemeOf(url);
        if (scheme.empty() || scheme == "http" || scheme == "https" || scheme == "mailto")
            Log::warning("Refused to open a malformed address");
        else
            Log::warning("Refused to open an address with the scheme \"" + scheme + "\"");
        return false;
    }
    // Recorded before the platform is asked, so an address SDL fails to open is still listed, and
    // open() still returns true.
    s.opened.push_back(url);
    if (s.opened.size() > 256) s.opened.erase(s.opened.begin());
    Log::info("Open address: " + url);
    if (WindowRuntime::window() && SDL_OpenURL(url.c_str()) != 0)
        Log::warning(std::string("Could not open the address: ") + SDL_GetError());
    return true;
}

const std::vector<std::string>& UrlOpener::opened() { return st().opened; }

} // namespace engine
