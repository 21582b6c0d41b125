#pragma once
// Joins the game-over view's events to their listeners where those do not join themselves
// yet: restart to the scene manager's ReloadCurrentScene and, until the shell's QUIManager is
// in the main scene, home and continue-workout to the shell interface's stand-in.
#include "engine/core/Component.h"

class QShellStandIn : public engine::Component {
public:
    void start() override;
};
