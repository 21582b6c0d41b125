/*
 * Keeps a process-wide table from label to names and maker, and serves loads from it. A load looks
 * the label up at the call, then posts a job to the main-thread queue that runs the maker and
 * settles the promise. Nothing is cached here, so each load calls the maker again.
 */
#include "engine/render/SpriteLabels.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Label {
    std::vector<std::string> names;
    SpriteLabels::Maker make;
};

struct State {
    // Entries are shared and const: replacing or clearing a label swaps the pointer, while pending
    // loads keep the old entry alive.
    std::map<std::string, std::shared_ptr<const Label>> labels;
    bool hooked = false;
};

State& st() {
    static State s;
    if (!s.hooked) {
        // Set before the hook is added and never reset, so the hook is added once; clear() itself
        // comes back through st().
        s.hooked = true;
        Engine::addHook(Phase::Shutdown, [] { SpriteLabels::clear(); });
    }
    return s;
}

std::shared_ptr<const Label> find(const std::string& label) {
    auto& labels = st().labels;
    auto it = labels.find(label);
    return it != labels.end() ? it->second : nullptr;
}

TaskError unknownLabel(const std::string& label) {
    std::string m = "No sprites are labelled " + label;
    Log::error(m);
    // Code 1 means an unknown label; load() uses 2 for a name without a sprite.
    return TaskError{m, 1};
}

} // namespace

void SpriteLabels::registerLabel(const std::string& label, std::vector<std::string> names, Maker make) {
    auto l = std::make_shared<Label>();
    l->names = std::move(names);
    l->make = std::move(make);
    st().labels[label] = std::move(l);
}

bool SpriteLabels::hasLabel(const std::string& label) { return find(label) != nullptr; }

std::vector<std::string> SpriteLabels::namesOf(const std::string& label) {
    auto l = find(label);
    return l ? l->names : std::vector<std::string>{};
}

Task<SpriteLabels::SpriteTable> SpriteLabels::loadAll(const std::string& label) {
    Promise<SpriteTable> p;
    // The label as it is now: a later registration does not change a load under way.
    auto l = find(label);
    MainThread::post([p, l, label]() mutable {
        if (!l) {
            p.reject(unknownLabel(label));
            return;
        }
        SpriteTable table;
        // Names whose maker returns null are left out, so the load still succeeds with a smaller
        // table.
        for (const auto& name : l->names)
            if (SpritePtr s = l->make ? l->make(name) : nullptr) table[name] = std::move(s);
        p.resolve(std::move(table));
    });
    return p.task();
}

Task<SpritePtr> SpriteLabels::load(const std::string& label, const std::string& name) {
    Promise<SpritePtr> p;
    auto l = find(label);
    MainThread::post([p, l, label, name]() mutable {
        if (!l) {
            p.reject(unknownLabel(label));
            return;
        }
        SpritePtr s;
        // The maker is asked only for names listed under the label, even if it could draw others.
        if (std::find(l->names.begin(), l->names.end(), name) != l->names.end() && l->make) s = l->make(name);
        if (!s) {
            std::string m = "No sprite named " + name + " is labelled " + label;
            Log::error(m);
            p.reject(TaskError{m, 2});
            return;
        }
        p.resolve(std::move(s));
    });
    return p.task();
}

void SpriteLabels::clear() { st().labels.clear(); }

} // namespace engine
