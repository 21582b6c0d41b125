#pragma once
// The developer launcher (`quorvel --scene ADDRESS`): opens the scene at an address once the
// main scene is ready, for games without a catalogue entry and prototypes. Until the shell
// exists it also stands in for the shell's home view (with a button that plays the address
// again) and for the in-game top bar (the game's timer text and an exit button).
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class QDevLauncher : public engine::Component {
public:
    std::string address;
    engine::Ref<engine::Text> timerText;

    // Adds the launcher to the main scene being built; the home view and top bar go where
    // the shell has none.
    static QDevLauncher* build(const std::string& address, engine::Canvas* mainCanvas);

    void start() override;
    void update() override;

    void play();
    // Leaves the running game without a result and returns home.
    void exitGame();

private:
    engine::Routine launchWhenReady();
};
