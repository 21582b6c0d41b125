#pragma once
// Q16's card: five circle buttons (0 to 4, left to right), of which the first
// currentCircleNum show, and the pattern of filled circles drawn for a level.
#include <array>
#include <vector>

#include "engine/core/Component.h"

class Q16_V2_CircleButton;
class Q16_V2_GameController;

class Q16_V2_Card : public engine::Component {
public:
    static constexpr int kButtons = 5;

    engine::Ref<Q16_V2_GameController> gameController;
    std::array<engine::Ref<Q16_V2_CircleButton>, kButtons> buttonsInCard;
    std::vector<engine::Ref<Q16_V2_CircleButton>> patternList;

    void setPatternOnCard();
    void setButtonsActivenessOnCard();
    void setCircleObjActive(int index, bool active);
    void setDesiredInsideCircleSpriteEnable(int index, bool enabled);
    void ResetPatternInsideSprite();
    Q16_V2_CircleButton* getButtonInList(int index) const;
};
