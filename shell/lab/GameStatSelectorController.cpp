/*
 * Fills one game's selector from its catalogue entry. The title is set at once, while the cover is
 * requested through LabSprites and may appear later. The last-played text is set by a separate
 * call.
 */
#include "shell/lab/GameStatSelectorController.h"

#include "shell/lab/LabSprites.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"

void GameStatSelectorController::loadModel(const ::GameModel& model) {
    // Stored before the cover is requested, because LoadGameSelectorAddressable() reads the game
    // id from this member.
    GameModel = model;
    if (engine::Text* t = gameTitle.get()) t->setText(GameSelectorController::titleOf(model.gameId));
    LoadGameSelectorAddressable();
}

void GameStatSelectorController::LoadGameSelectorAddressable() {
    LabSprites::setFromLabel(QUIManager::kGameCoversLabel, GameModel.gameId, SelectorImage.get());
}

void GameStatSelectorController::setLastPlayed(const std::string& lastPlayed) {
    if (engine::Text* t = gameLastPlayedText.get()) t->setText(lastPlayed);
}

// A new reference field needs its own line here to be remapped after cloning.
void GameStatSelectorController::remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) {
    engine::remapRef(SelectorImage, remap);
    engine::remapRef(gameTitle, remap);
    engine::remapRef(gameLastPlayedText, remap);
    engine::remapRef(GameSelectButton, remap);
}
