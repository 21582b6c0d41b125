#pragma once
// The "Lets_Hire" scene: registers its builder under the game id.
namespace Quorvel_zizuVodazeze {

class LetsHireScene {
public:
    static void registerScene();
};

} // namespace Quorvel_zizuVodazeze
