#pragma once
// A game card (the games view and the home view's recommended games): the cover, the
// title, the short description and the sub-category tags of a catalogue entry, and a button
// that opens the game's info view.
#include <string>
#include <vector>

#include "core/models/GameModel.h"
#include "core/models/eGameSubCategory.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameSelectorController : public engine::Component {
public:
    QV_CLONABLE(GameSelectorController)

    std::string sceneToSelect;  // the game id
    engine::Ref<engine::Image> SelectorImage;
    engine::Ref<engine::Text> gameTitle, gameDescription, gameTags;
    engine::Ref<engine::Button> GameSelectButton;
    std::vector<eGameSubCategory> workoutTypes;
    ::GameModel GameModel;  // the card's catalogue entry; empty until loaded

    // Fills the card from a catalogue entry (the cover arrives later).
    void loadModel(const ::GameModel& model);
    // Opens the info view of the card's entry when the card is tapped (gameId is not used).
    void registerGameSelectButtonEvent(const std::string& gameId);
    // Loads the cover: the sprite of the card's game id among the game covers.
    void LoadGameSelectorAddressable();

    // "Math_Race" -> "Math Race".
    static std::string titleOf(const std::string& gameId);
    // The captions of the sub-categories joined by " - ".
    static std::string tagsOf(const std::vector<eGameSubCategory>& subCategories);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};
