#pragma once
// The scene of "Rurudi_Zurezudazo", registered as the level-behaviour version of its shared
// game id: the harbour seen from above (water with its navigation mesh, quays, piers, six
// berths with cranes, bubbles and score labels), the boat and feedback templates, the round,
// the sounds, and the interface (heads-up display with the power-up meter, the service panel,
// the intro and end panels).
namespace Quorvel_RurudiZurezudazo {

class RurudiZurezudazoScene {
public:
    static void registerScene();
};

} // namespace Quorvel_RurudiZurezudazo
