#pragma once
// One row of the weekly drops-and-gains report: the game's small icon, its place in its
// list, name and main category, the change of its mean score and an arrow (up for a gain,
// down for a drop), coloured by the list.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameGainDropController : public engine::Component {
public:
    QV_CLONABLE(GameGainDropController)

    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Text> indexText, gameNameText, percentChangeText, gameCategoryText;
    engine::Ref<engine::Image> arrowImage;  // points down as made
    std::array<engine::Color, 2> colors{engine::Color::rgba8(0x30, 0xA4, 0x6C), engine::Color::rgba8(0xE5, 0x48, 0x4D)};  // gain, drop

    // A gain turns the arrow half round about its x axis (it then points up).
    void SetGainOrDrop(bool isGain);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(gameIcon, remap);
        engine::remapRef(indexText, remap);
        engine::remapRef(gameNameText, remap);
        engine::remapRef(percentChangeText, remap);
        engine::remapRef(gameCategoryText, remap);
        engine::remapRef(arrowImage, remap);
    }
};
