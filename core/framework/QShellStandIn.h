#pragma once
// Joins the game-over view's restart to the scene manager's ReloadCurrentScene. (Home and
// continue-workout are joined by the shell's QUIManager when it starts.)
#include "engine/core/Component.h"

class QShellStandIn : public engine::Component {
public:
    void start() override;
};
