#pragma once
// The scene of "Riroz_Avava", registered under its game id: the street templates, the rider
// with its reach, the chase camera and the drifting sky, the round, the sounds and the
// interface (timer bar, "Correct: N", the request card, the answer marks, the swipe area,
// the intro and end panels).
namespace Quorvel_RirozAvava {

class RirozAvavaScene {
public:
    static void registerScene();
};

} // namespace Quorvel_RirozAvava
