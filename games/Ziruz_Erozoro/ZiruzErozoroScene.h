#pragma once
// The scene of "Ziruz_Erozoro", registered as the level-behaviour version of its shared
// game id: the booth with its window on the alien street, the customer and its speech
// balloon, the counter with the burger plate, the fries box and the drink, the serve button,
// the thirteen containers, the trash can, and the interface (the ordering time, the intro
// card, the screen transition, the end panel).
namespace Quorvel_ZiruzErozoro {

class ZiruzErozoroScene {
public:
    static void registerScene();
};

} // namespace Quorvel_ZiruzErozoro
