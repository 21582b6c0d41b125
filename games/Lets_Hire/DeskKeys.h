#pragma once
// Enter on a desktop: presses the next or continue button that is shown (the first of the
// list that is active), through the button's own click. A button the event system has
// selected is left to the event system, which submits it on Enter itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Quorvel_zizuVodazeze {

class DeskKeys : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> enterButtons;

    void update() override;
};

} // namespace Quorvel_zizuVodazeze
