#pragma once
// The scene of "Zoda_Zu_Dodi", registered under its game id: the station backdrop with its
// five service machines, the lane with the car slots, entry and exit, the car templates, the
// console with each service point's control, scale and gauge, the round, the sounds and the
// interface (time, question card, submit, the pointer area, the blur and end panels, intro).
#include <string>
#include <vector>

namespace Quorvel_ZodaZuDodi {

class Q87_PrefabData;

class ZodaZuDodiScene {
public:
    static void registerScene();
    // The game's data as the scene ships it (templates aside): tiers and number pools.
    static Q87_PrefabData ShippedData();
};

} // namespace Quorvel_ZodaZuDodi
