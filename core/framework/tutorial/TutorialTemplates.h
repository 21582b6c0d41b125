#pragma once
// The tutorial controller and pop-up templates: builders that make a copy under a parent.
// The pop-up has an overlay canvas of its own (above the games' canvases, below the
// count-down): a sliding layer holding a 900 x 330 panel with the text, continue and skip
// buttons, a pulsing pointing hand with its circles, and an arrow. Indicator positions are
// anchored positions from the screen centre, in reference units.
#include "engine/core/GameObject.h"

namespace Tutorial {

class TutorialController;
class TutorialPopUpComponent;

class TutorialTemplates {
public:
    static constexpr int kPopUpSortingOrder = 40;

    static TutorialController* buildController(engine::GameObject* parent);
    static TutorialPopUpComponent* buildPopUp(engine::GameObject* parent);
};

} // namespace Tutorial
