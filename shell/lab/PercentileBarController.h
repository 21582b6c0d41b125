#pragma once
// One game's bar of the recent-percentile report: the game's small icon, name and short
// description, its percentile, and a bar that fills to it with a label counting up along it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PercentileBarController : public engine::Component {
public:
    QV_CLONABLE(PercentileBarController)
    static constexpr float kSeconds = 3;
    static constexpr engine::Vec2 kLabelOffset{0, 15};

    engine::Ref<engine::Text> percentileBarGameTitle;
    engine::Ref<engine::Text> percentileBarGameShortDescription;
    engine::Ref<engine::Text> percentileText;
    engine::Ref<engine::Text> percentileBarText;  // the label moving along the bar
    engine::Ref<engine::Image> percentileBarFill;
    engine::Ref<engine::Image> gameIcon;

    // percentileData: 0 to 100.
    void SetBar(const std::string& gameName, const std::string& shortDescription, double percentileData, engine::Color color);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(percentileBarGameTitle, remap);
        engine::remapRef(percentileBarGameShortDescription, remap);
        engine::remapRef(percentileText, remap);
        engine::remapRef(percentileBarText, remap);
        engine::remapRef(percentileBarFill, remap);
        engine::remapRef(gameIcon, remap);
    }
};
