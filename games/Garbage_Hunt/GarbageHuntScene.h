#pragma once
// The scene of "Garbage_Hunt": a side view of the water with the boat on its surface, the
// hook and rope, three fish bands, static and dropped garbage, the tinted water, clouds, the
// interface (garbage count, time and pollution bars, combo and fish feedback, end panel) and
// the three on-screen buttons (Left and Right arrows and Space on a desktop).
namespace Quorvel_GarbageHunt {

class GarbageHuntScene {
public:
    static void registerScene();
};

} // namespace Quorvel_GarbageHunt
