#include "core/audio/GameTagController.h"

#include "engine/core/Log.h"

void GameTagController::awake() { cacheObject(); }

void GameTagController::setTagText(const std::string& text) {
    tagText = text;
    if (engine::Text* t = tmTagName.get()) t->setText(text);
    else engine::Log::info("tag tm is not assigned from inspector");
}
