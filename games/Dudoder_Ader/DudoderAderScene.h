#pragma once
// The scene of "Dudoder_Ader", registered under its game id: the view frame with the camera,
// the cave behind and the deadly icicle edge, the platform templates (four gap positions, a
// moving platform), the obstacles, moving obstacles and pick-ups, the ice cube with its looks,
// clips, particles and sounds, the record lines, the round, the sounds and videos, and the
// interface (the depth, the intro and end panels).
namespace Quorvel_DudoderAder {

class DudoderAderScene {
public:
    static void registerScene();
};

} // namespace Quorvel_DudoderAder
