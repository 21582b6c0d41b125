/*
 * Fills a game card in two steps: the texts at once from the catalogue entry, the cover when the
 * sprite label has loaded. loadModel stores the entry and its id first, since the cover is looked
 * up by that id and a click hands the stored entry to the info view. The callbacks reach the card
 * through a Ref and do nothing once it is gone.
 */
#include "shell/ui/GameSelectorController.h"

#include <string_view>

#include "core/QManagers.h"
#include "core/texts/QTexts.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLabels.h"
#include "engine/ui/UIBehaviour.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

std::string GameSelectorController::titleOf(const std::string& gameId) {
    std::string t = gameId;
    for (char& c : t)
        if (c == '_') c = ' ';
    return t;
}

std::string GameSelectorController::tagsOf(const std::vector<eGameSubCategory>& subCategories) {
    std::string out;
    for (size_t i = 0; i < subCategories.size(); ++i) {
        // The separator goes before each tag but the first, so a single tag stands alone and an
        // empty list gives an empty text.
        if (i > 0) out += " - ";
        out += std::string(QTexts::gameTag(subCategories[i]));
    }
    return out;
}

void GameSelectorController::loadModel(const ::GameModel& model) {
    GameModel = model;
    sceneToSelect = model.gameId;
    if (Text* t = gameTitle.get()) t->setText(titleOf(model.gameId));
    if (Text* t = gameDescription.get()) t->setText(model.shortDescription);
    if (Text* t = gameTags.get()) t->setText(tagsOf(model.gameSubCategoryList));
    for (eGameSubCategory c : model.gameSubCategoryList) workoutTypes.push_back(c);
    LoadGameSelectorAddressable();
}

void GameSelectorController::registerGameSelectButtonEvent(const std::string&) {
    Button* b = GameSelectButton.get();
    if (!b) return;
    Ref<GameSelectorController> self(this);
    b->onClick.add(this, [self] {
        // The entry is read at the click, not at registration, so the button may be wired before
        // loadModel has run.
        GameSelectorController* card = self.get();
        QUIManager* ui = QManagers::QUIM.get();
        if (card && ui) ui->activateGameInfoViewModel(card->GameModel);
    });
}

void GameSelectorController::LoadGameSelectorAddressable() {
    Ref<GameSelectorController> self(this);
    // The id is copied so that the lookup uses the one this load began with, even if sceneToSelect
    // changes meanwhile.
    const std::string id = sceneToSelect;
    SpriteLabels::loadAll(QUIManager::kGameCoversLabel).then([self, id](const Task<SpriteLabels::SpriteTable>& t) {
        GameSelectorController* card = self.get();
        if (!card || !t.isSucceeded()) return;  // the label's failure is logged by the loader
        const auto& table = t.result();
        auto it = table.find(id);
        if (it == table.end()) {
            Log::error("No cover named " + id + " in " + QUIManager::kGameCoversLabel);
            return;  // the card keeps the template's image
        }
        if (Image* img = card->SelectorImage.get()) img->setSprite(it->second);
    });
}

void GameSelectorController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(SelectorImage, remap);
    remapRef(gameTitle, remap);
    remapRef(gameDescription, remap);
    remapRef(gameTags, remap);
    remapRef(GameSelectButton, remap);
}
