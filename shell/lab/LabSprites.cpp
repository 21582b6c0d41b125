/*
 * Loads a label's sprite table, then picks one sprite by name in a callback.
 */
#include "shell/lab/LabSprites.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLabels.h"

void LabSprites::setFromLabel(const std::string& label, const std::string& name, engine::Image* image) {
    // The callback keeps this reference, not the raw pointer, because the image may be destroyed
    // before the load ends.
    engine::Ref<engine::Image> target(image);
    engine::SpriteLabels::loadAll(label).then([target, label, name](const engine::Task<engine::SpriteLabels::SpriteTable>& t) {
        if (!t.isSucceeded()) return;  // the loader logged why
        auto it = t.result().find(name);
        if (it == t.result().end()) {
            engine::Log::error("No sprite named " + name + " in " + label);
            return;
        }
        if (engine::Image* img = target.get()) img->setSprite(it->second);
    });
}
