#pragma once
// Until the shell's QUIManager is in the main scene, this joins the game-over view's buttons
// to the shell interface's stand-in (home, continue workout) and its restart to the scene
// manager, as the shell and the scene manager do for themselves at start.
#include "engine/core/Component.h"

class QShellStandIn : public engine::Component {
public:
    void start() override;
};
