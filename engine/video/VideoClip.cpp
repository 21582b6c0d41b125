/*
 * Keeps one process-wide table of clips by address, filled from the "videos" resource the first
 * time find() or declare() needs it. load() looks the clip up at once but settles its task from
 * the main-thread queue. clearCache(), which also runs at engine shutdown, empties the table and
 * lets the next use read the resource again.
 */
#include "engine/video/VideoClip.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

struct State {
    bool loaded = false;
    bool hooked = false;
    std::map<std::string, std::shared_ptr<VideoClip>> clips;
};
State& st() {
    static State s;
    return s;
}

bool validLength(double s) { return std::isfinite(s) && s >= 0; }

void ensureLoaded() {
    auto& s = st();
    // clearCache() leaves this flag set, so later reloads don't add a second shutdown hook.
    if (!s.hooked) {
        s.hooked = true;
        Engine::addHook(Phase::Shutdown, [] { VideoClip::clearCache(); });
    }
    if (s.loaded) return;
    // Set before reading, so a missing or broken file is not tried again on each lookup until
    // clearCache().
    s.loaded = true;
    auto text = Assets::loadTextResource("videos");
    if (!text) return;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::error("videos.json could not be read; no video clips are declared");
        return;
    }
    for (auto& [address, v] : j.items()) {
        if (!v.is_number() || !validLength(v.get<double>())) {
            Log::error("videos.json: the length of " + address + " is not a number of seconds");
            continue;
        }
        // Clips declared in code win over the file.
        s.clips.emplace(address, std::make_shared<VideoClip>(address, v.get<double>()));
    }
}

} // namespace

VideoClip::VideoClip(std::string address, double lengthSeconds)
    : address_(std::move(address)), length_(validLength(lengthSeconds) ? lengthSeconds : 0) {}

std::shared_ptr<VideoClip> VideoClip::find(const std::string& address) {
    ensureLoaded();
    auto it = st().clips.find(address);
    return it == st().clips.end() ? nullptr : it->second;
}

Task<std::shared_ptr<VideoClip>> VideoClip::load(const std::string& address) {
    Promise<std::shared_ptr<VideoClip>> p;
    auto clip = find(address);
    if (!clip) Log::error("Video clip not found: " + address);
    // The callback holds its own reference, so a clearCache() before it runs cannot free the clip.
    MainThread::post([p, clip, address]() mutable {
        if (clip) p.resolve(clip);
        else p.reject({"Video clip not found: " + address, 404});
    });
    return p.task();
}

std::shared_ptr<VideoClip> VideoClip::declare(const std::string& address, double lengthSeconds) {
    ensureLoaded();
    auto clip = std::make_shared<VideoClip>(address, lengthSeconds);
    // Replaces any entry, including one from the file just read; holders of the old clip keep it.
    st().clips[address] = clip;
    return clip;
}

void VideoClip::clearCache() {
    st().clips.clear();
    st().loaded = false;
}

} // namespace engine
