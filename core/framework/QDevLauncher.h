#pragma once
// The developer launcher (`quorvel --scene ADDRESS`): opens the scene at an address once the
// main scene is ready, for games without a catalogue entry and prototypes. The scene runs
// like any game: the shell's top bar, exit and game-over view bring it back to the shell's
// current tab.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class QDevLauncher : public engine::Component {
public:
    std::string address;

    // Adds the launcher to the main scene being built.
    static QDevLauncher* build(const std::string& address);

    void start() override;

    void play();

private:
    engine::Routine launchWhenReady();
};
