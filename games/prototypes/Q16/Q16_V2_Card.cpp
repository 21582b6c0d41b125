/*
 * Chooses which circles the card shows and which are filled, using the two counts held by the
 * controller. The filled circles are remembered in patternList, which stays intact when the fills
 * are hidden because the controller later compares the player's taps with it. The controller
 * empties the list before the next pattern is drawn.
 */
#include "games/prototypes/Q16/Q16_V2_Card.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "games/prototypes/Q16/Q16_V2_CircleButton.h"
#include "games/prototypes/Q16/Q16_V2_GameController.h"

using namespace engine;

Q16_V2_CircleButton* Q16_V2_Card::getButtonInList(int index) const {
    return index >= 0 && index < kButtons ? buttonsInCard[static_cast<size_t>(index)].get() : nullptr;
}

void Q16_V2_Card::setCircleObjActive(int index, bool active) {
    if (Q16_V2_CircleButton* b = getButtonInList(index)) b->gameObject()->setActive(active);
}

void Q16_V2_Card::setDesiredInsideCircleSpriteEnable(int index, bool enabled) {
    if (Q16_V2_CircleButton* b = getButtonInList(index)) b->setInsideSpriteEnable(enabled);
}

// Changes only the circles at the edge of each step: going to 5 does not touch circle 3, which the
// step through 4 has already shown. Counts must therefore move by one at a time.
void Q16_V2_Card::setButtonsActivenessOnCard() {
    const Q16_V2_GameController* gc = gameController.get();
    const int circles = gc ? gc->getCurrentCircleNum() : 3;
    if (circles == 3) {
        setCircleObjActive(3, false);
        setCircleObjActive(4, false);
    } else if (circles == 4) {
        setCircleObjActive(3, true);
        setCircleObjActive(4, false);
    } else if (circles == 5) {
        setCircleObjActive(4, true);
    }
}

void Q16_V2_Card::setPatternOnCard() {
    setButtonsActivenessOnCard();
    const Q16_V2_GameController* gc = gameController.get();
    const int circles = std::clamp(gc ? gc->getCurrentCircleNum() : 3, 1, kButtons);
    const int filled = std::clamp(gc ? gc->getDesiredInsideCircleNum() : 1, 0, circles);
    for (int i = 0; i < filled; ++i) {
        Q16_V2_CircleButton* b = nullptr;
        // Draws again while the circle is already in the pattern. Since filled is at most circles,
        // a list that starts empty leaves a free circle for each draw.
        do {
            b = getButtonInList(Random::range(0, circles));
        } while (b && std::any_of(patternList.begin(), patternList.end(), [b](const auto& r) { return r.get() == b; }));
        if (!b) continue;
        b->setInsideSpriteEnable(true);
        patternList.emplace_back(b);
    }
}

void Q16_V2_Card::ResetPatternInsideSprite() {
    for (const auto& r : patternList)
        if (Q16_V2_CircleButton* b = r.get()) b->setInsideSpriteEnable(false);
}
