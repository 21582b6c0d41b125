#pragma once
// One game of the Lab's game statistics: the game's cover, title and the date it was last
// played, and a button that opens its game card.
#include <string>

#include "core/models/GameModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameStatSelectorController : public engine::Component {
public:
    QV_CLONABLE(GameStatSelectorController)

    ::GameModel GameModel;  // the catalogue entry; empty until loaded
    engine::Ref<engine::Image> SelectorImage;
    engine::Ref<engine::Text> gameTitle;
    engine::Ref<engine::Text> gameLastPlayedText;
    engine::Ref<engine::Button> GameSelectButton;

    // Takes the entry, titles the selector and starts the cover's load.
    void loadModel(const ::GameModel& model);
    // The cover: the sprite named after the game id among the game covers.
    void LoadGameSelectorAddressable();
    void setLastPlayed(const std::string& lastPlayed);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};
