#pragma once
// Builds the "Rhythm_Of_Forest" scene in code and registers it under its game id.

namespace Quorvel_rotf {

class RhythmOfForestScene {
public:
    static void registerScene();
};

} // namespace Quorvel_rotf
