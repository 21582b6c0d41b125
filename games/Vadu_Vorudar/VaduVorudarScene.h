#pragma once
// The scene of "Vadu_Vorudar": the backgrounds with their vortex swirl, the clock (dial,
// hands, date label, three date wheels with their buttons), the ready button and the two
// sliding panels in the world; the timer, the comic intro and the end panel on the
// interface canvas; the sounds; the round, the interface and the manager.
namespace Quorvel_VaduVorudar {

class VaduVorudarScene {
public:
    static void registerScene();
};

} // namespace Quorvel_VaduVorudar
