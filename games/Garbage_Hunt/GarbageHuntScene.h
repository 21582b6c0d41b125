#pragma once
// The scene of "Garbage_Hunt": the camera and the game manager.
namespace Quorvel_GarbageHunt {

class GarbageHuntScene {
public:
    static void registerScene();
};

} // namespace Quorvel_GarbageHunt
