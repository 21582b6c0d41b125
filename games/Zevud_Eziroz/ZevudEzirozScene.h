#pragma once
// The scene of "Zevud_Eziroz", registered under its game id: the harbour map (water, edges,
// dock places, obstacle and spawn points), the templates of four boats and three obstacles,
// the dock with its crane, the game camera, the round, the sounds and the interface (Morse
// key and label, joystick, speed gauge, time, progress ticks, radar and edge arrows, the map
// drag area, the intro and end panels).
namespace Quorvel_VazozirorEvuv {

class ZevudEzirozScene {
public:
    static void registerScene();
};

} // namespace Quorvel_VazozirorEvuv
