#pragma once
// The boot scene's component: loads the main scene additively, makes it active and
// unloads the boot scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class QStartSceneManager : public engine::Component {
public:
    void awake() override;
    engine::Routine LoadQuorvel(std::string address);
};
