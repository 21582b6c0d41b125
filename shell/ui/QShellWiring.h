#pragma once
// Joins the shell to what other layers build when they wake: the account manager's busy
// overlay gets its BlockerController and busy animation (a spinning ring).
#include "engine/core/Component.h"

class QShellWiring : public engine::Component {
public:
    void start() override;
};
