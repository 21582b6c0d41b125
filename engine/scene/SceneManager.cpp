/*
 * Keeps the registered builders, the live scenes and the queue of asynchronous requests in one
 * static state. Immediate loads build at once, while queued loads and unloads wait for step, which
 * runs once per frame. Loads of both kinds end in the same build function, which also makes the
 * new scene active if there is none. step finishes an operation only after its scene is built or
 * destroyed, so completion callbacks see the final result and may queue more work for the next
 * frame.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registered {
    std::string name;
    SceneBuilder builder;
};

// One queued request. A load goes by address when that is not empty and by buildIndex otherwise;
// an unload uses only target.
struct Pending {
    bool load = true;
    std::shared_ptr<AsyncOperation::State> op;
    int buildIndex = -1;
    std::string address;
    int framesDone = 0;
    Ref<Scene> target;
};

// scenes owns the scenes; active and building only point at them, so both must be updated when a
// scene is destroyed. nextHandle is raised before use, so the first handle is 1.
struct State {
    std::map<int, Registered> byIndex;
    std::map<std::string, SceneBuilder> byAddress;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<Pending> pending;
    int loadFrames = 3;
    int nextHandle = 0;
};

// Created on first use, so registrations made during static initialisation find it ready.
State& st() {
    static State s;
    return s;
}

// Queues a load or unload; the operation reports its progress and completion.
AsyncOperation enqueue(Pending p) {
    // The queue entry and the returned operation share this state, which is how the caller sees
    // what step writes.
    p.op = std::make_shared<AsyncOperation::State>();
    AsyncOperation op(p.op);
    st().pending.push_back(std::move(p));
    return op;
}

} // namespace

struct SceneInternals {
static Scene* build(const std::string& name, int buildIndex, const SceneBuilder& builder) {
    auto& s = st();
    auto scene = std::make_unique<Scene>(++s.nextHandle, name, buildIndex);
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    // A builder may itself load a scene. The outer scene is remembered here and put back at the
    // end, so its later objects still go to it.
    Scene* prev = s.building;
    s.building = raw;
    Engine::beginAwakeBatch();
    try {
        builder(*raw);
    } catch (const std::exception& e) {
        Log::error("Exception while building scene " + name + ": " + e.what());
    }
    // Set even when the builder threw a std::exception: the scene stays, with the objects made
    // before the error. The flag and the active scene are set before the awake batch ends, so code
    // run there finds the scene loaded.
    raw->loaded_ = true;
    if (!s.active) s.active = raw;
    Engine::endAwakeBatch();
    s.building = prev;
    return raw;
}

// Takes a scene out of use in a fixed order: hidden from lookups, roots destroyed, removed from
// the list, then freed.
static void destroyScene(Scene* scene) {
    auto& s = st();
    scene->loaded_ = false;
    // Roots may be destroyed or added by destroy hooks; loop until empty.
    for (int guard = 0; guard < 64 && !scene->roots_.empty(); ++guard) {
        // Works on a snapshot, because destroying a root changes roots_ during the loop. The limit
        // of 64 rounds stops hooks that keep adding roots from looping forever.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : scene->roots_) roots.emplace_back(r.get());
        for (auto& r : roots) Engine::destroyImmediate(r.get());
    }
    scene->roots_.clear();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](auto& p) { return p.get() == scene; });
    if (it == s.scenes.end()) return;
    // Ownership leaves the list first, so active can fall back to the first remaining scene before
    // this one is freed.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    if (s.building == scene) s.building = nullptr;
    owned.reset();
}

// The fields are set before the event is raised, so callbacks read the final state.
static void finish(const std::shared_ptr<AsyncOperation::State>& op, Scene* scene, bool failed) {
    op->scene = Ref<Scene>(scene);
    op->failed = failed;
    op->progress = 1;
    op->done = true;
    op->completed.raise();
}

};

void SceneManager::registerBuildScene(int buildIndex, const std::string& name, SceneBuilder builder) {
    // Registering an index again replaces its builder; scenes already built are not touched.
    st().byIndex[buildIndex] = {name, std::move(builder)};
}
void SceneManager::registerAddress(const std::string& address, SceneBuilder builder) {
    st().byAddress[address] = std::move(builder);
}
bool SceneManager::hasBuildScene(int i) { return st().byIndex.count(i) > 0; }
bool SceneManager::hasAddress(const std::string& a) { return st().byAddress.count(a) > 0; }
void SceneManager::clearRegistry() {
    st().byIndex.clear();
    st().byAddress.clear();
}

AsyncOperation SceneManager::loadSceneAsync(int buildIndex) {
    Pending p;
    p.buildIndex = buildIndex;
    return enqueue(std::move(p));
}

AsyncOperation SceneManager::loadAddressAsync(const std::string& address) {
    Pending p;
    p.address = address;
    return enqueue(std::move(p));
}

Scene* SceneManager::loadSceneNow(int buildIndex) {
    auto it = st().byIndex.find(buildIndex);
    if (it == st().byIndex.end()) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    return SceneInternals::build(it->second.name, buildIndex, it->second.builder);
}

Scene* SceneManager::loadAddressNow(const std::string& address) {
    auto it = st().byAddress.find(address);
    if (it == st().byAddress.end()) {
        Log::error("No scene at address " + Log::escaped(address));
        return nullptr;
    }
    return SceneInternals::build(address, -1, it->second);
}

Scene* SceneManager::createScene(const std::string& name) {
    // The empty builder still goes through build, so the scene gets a handle and the loaded flag
    // like the others.
    return SceneInternals::build(name, -1, [](Scene&) {});
}

AsyncOperation SceneManager::unloadSceneAsync(Scene* scene) {
    Pending p;
    p.load = false;
    p.target = Ref<Scene>(scene);
    return enqueue(std::move(p));
}

AsyncOperation SceneManager::unloadSceneAsync(int buildIndex) {
    // An index with no loaded scene gives a null target, which step reports as failed.
    return unloadSceneAsync(getSceneByBuildIndex(buildIndex));
}

Scene* SceneManager::activeScene() { return st().active; }

bool SceneManager::setActiveScene(Scene* s) {
    if (!s || !s->isLoaded()) return false;
    st().active = s;
    return true;
}

Scene* SceneManager::getSceneByName(const std::string& name) {
    for (auto& s : st().scenes)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::getSceneByBuildIndex(int buildIndex) {
    // Scenes made from an address or by createScene all have index -1, so a negative index
    // identifies none of them.
    if (buildIndex < 0) return nullptr;
    for (auto& s : st().scenes)
        if (s->buildIndex() == buildIndex && s->isLoaded()) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : st().scenes)
        if (s->isLoaded()) out.push_back(s.get());
    return out;
}

int SceneManager::sceneCount() { return static_cast<int>(loadedScenes().size()); }
void SceneManager::setLoadFrames(int frames) { st().loadFrames = std::max(1, frames); }
bool SceneManager::busy() { return !st().pending.empty(); }

// Creating a root object outside a builder with no active scene makes an "Untitled" scene, which
// build then makes active.
Scene* SceneManager::sceneForNewObjects() {
    auto& s = st();
    if (s.building) return s.building;
    if (!s.active) createScene("Untitled");
    return s.active;
}

void SceneManager::step() {
    auto& s = st();
    if (s.pending.empty()) return;
    // The queue is moved out first, since builders, destroy hooks and callbacks may add requests
    // while the loop runs.
    auto work = std::move(s.pending);
    s.pending.clear();
    std::vector<Pending> keep;
    for (auto& p : work) {
        if (!p.load) {
            // The target may have gone since the request was queued; the unload then completes as
            // failed.
            Scene* target = p.target.get();
            if (target) SceneInternals::destroyScene(target);
            SceneInternals::finish(p.op, nullptr, target == nullptr);
            continue;
        }
        ++p.framesDone;
        // Dividing by one more than loadFrames leaves the last step to finish. With 3 frames
        // progress reads 0.25, 0.5, then 0.75 during the build and 1 once finished.
        p.op->progress = std::min(1.0f, static_cast<float>(p.framesDone) / static_cast<float>(s.loadFrames + 1));
        if (p.framesDone < s.loadFrames) {
            keep.push_back(std::move(p));
            continue;
        }
        Scene* scene = nullptr;
        if (!p.address.empty()) {
            auto it = s.byAddress.find(p.address);
            if (it != s.byAddress.end()) {
                // Copied, so the builder stays alive if it changes the registry while it runs.
                SceneBuilder b = it->second;
                scene = SceneInternals::build(p.address, -1, b);
            } else {
                Log::error("No scene at address " + Log::escaped(p.address));
            }
        } else {
            auto it = s.byIndex.find(p.buildIndex);
            if (it != s.byIndex.end()) {
                Registered r = it->second;
                scene = SceneInternals::build(r.name, p.buildIndex, r.builder);
            } else {
                Log::error("Scene with build index " + std::to_string(p.buildIndex) + " is not registered");
            }
        }
        SceneInternals::finish(p.op, scene, scene == nullptr);
    }
    // Requests made while this step ran wait for the next frame.
    for (auto& p : s.pending) keep.push_back(std::move(p));
    // Loads still waiting stay ahead of the new requests, which keeps the order of the queue.
    s.pending = std::move(keep);
}

// Drops queued requests without finishing them, then destroys scenes from the newest to the oldest
// until none is left.
void SceneManager::unloadAll() {
    auto& s = st();
    s.pending.clear();
    while (!s.scenes.empty()) SceneInternals::destroyScene(s.scenes.back().get());
    s.active = nullptr;
    s.building = nullptr;
}

} // namespace engine
