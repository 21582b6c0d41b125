/*
 * Keeps a caption and mirrors it into a label, with the label and icon handles remapped when the
 * chip is cloned.
 */
#include "core/audio/GameTagController.h"

#include "engine/core/Log.h"
#include "engine/ui/UIBehaviour.h"

void GameTagController::awake() { cacheObject(); }

void GameTagController::remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) {
    engine::remapRef(tmTagName, remap);
    engine::remapRef(tagIconImage, remap);
}

void GameTagController::setTagText(const std::string& text) {
    // Stored before the label check, so TagText() returns the new caption even without a label.
    tagText = text;
    if (engine::Text* t = tmTagName.get()) t->setText(text);
    else engine::Log::info("tag tm is not assigned from inspector");
}
