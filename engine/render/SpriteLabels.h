#pragma once
// Sprites by label: a label names a set of sprites, each under a name of its own, as the
// labels of an asset catalogue do. The app ships no art, so a label is registered in code
// with its names and a maker that draws the sprite of a name (the render module's art
// caches keep what was drawn). Loads are asynchronous: they complete from the main-thread
// queue, never inside the call.
//
//   SpriteLabels::registerLabel("Covers", {"Math", "Chess"}, [](const std::string& n) { return ProceduralArt::cover(n); });
//   SpriteLabels::loadAll("Covers").then([](const auto& t) { if (t.isSucceeded()) use(t.result()); });
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteLabels {
public:
    using Maker = std::function<SpritePtr(const std::string& name)>;
    using SpriteTable = std::map<std::string, SpritePtr>;

    // Registers a label with its sprite names, or replaces it.
    static void registerLabel(const std::string& label, std::vector<std::string> names, Maker make);
    static bool hasLabel(const std::string& label);
    static std::vector<std::string> namesOf(const std::string& label);

    // Every sprite of the label, by name. Fails (with a log line) for a label that is not
    // registered.
    static Task<SpriteTable> loadAll(const std::string& label);
    // The sprite of one name of the label. Fails with a log line when the label is not
    // registered or has no such name.
    static Task<SpritePtr> load(const std::string& label, const std::string& name);

    // Forgets every label (also when the engine shuts down).
    static void clear();
};

} // namespace engine
