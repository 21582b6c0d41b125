#pragma once
// One game's block of the recent-trends report: a tinted background, the game's small
// icon, name and short description, and its line chart of this week's scores.
#include "engine/charts/LineChart.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LineGraphGameInfoController : public engine::Component {
public:
    QV_CLONABLE(LineGraphGameInfoController)

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Text> gameName;
    engine::Ref<engine::Text> gameShortDescription;
    engine::Ref<engine::GameObject> chartPrefab;  // carries the line chart

    engine::LineChart* chart() const;

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(BG, remap);
        engine::remapRef(gameIcon, remap);
        engine::remapRef(gameName, remap);
        engine::remapRef(gameShortDescription, remap);
        engine::remapRef(chartPrefab, remap);
    }
};
