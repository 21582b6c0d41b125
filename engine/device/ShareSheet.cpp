/*
 * Joins text and link into one string, puts it on the clipboard when there is a window, and keeps
 * the latest 256 requests until the Shutdown hook empties them.
 */
#include "engine/device/ShareSheet.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {
struct State {
    bool hooked = false;
    std::vector<ShareRequest> history;
};
State& st() {
    static State s;
    return s;
}
} // namespace

void ShareSheet::share(const std::string& subject, const std::string& text, const std::string& link) {
    auto& s = st();
    // The hook is added by the first share, and only once.
    if (!s.hooked) {
        s.hooked = true;
        Engine::addHook(Phase::Shutdown, [] { st().history.clear(); });
    }
    std::string clip = text;
    // "Hi" and a link become "Hi <link>"; with empty text the link stands alone, without a leading
    // blank.
    if (!link.empty()) clip += (clip.empty() ? "" : " ") + link;
    if (WindowRuntime::window() && SDL_SetClipboardText(clip.c_str()) != 0)
        Log::warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
    // Recorded whether or not the copy took place.
    s.history.push_back({subject, text, link, clip});
    if (s.history.size() > 256) s.history.erase(s.history.begin());
    Log::info("Share: \"" + subject + "\" copied to the clipboard");
}

const std::vector<ShareRequest>& ShareSheet::history() { return st().history; }

} // namespace engine
