#pragma once
// The harbour's pictures, painted from shapes (cached): the fourteen service icons, the four
// power-up icons, the boats seen from above (bow towards the bottom of the picture), their
// badges and selection ring, the quays, piers and cranes, the water's ripples, and the
// heads-up icons.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "games/Rurudi_Zurezudazo/PowerUpType.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"

namespace Quorvel_RurudiZurezudazo {

class RurudiZurezudazoArt {
public:
    // The looks of the boat templates.
    enum class BoatLook { Skiff, Launch, Fisher, Tug, Trawler, Yacht, PartyBoat };

    static constexpr float kPixelsPerUnit = 100;

    static engine::SpritePtr serviceIcon(RequestType type);
    static engine::Color serviceColor(RequestType type);
    static engine::SpritePtr powerUpIcon(PowerUpType type);

    // A boat of 0.8 x 1.6 units, bow down.
    static engine::SpritePtr boat(BoatLook look);
    static engine::SpritePtr vipBadge();
    static engine::SpritePtr eventBadge();
    static engine::SpritePtr selectionRing();

    static engine::SpritePtr quay();        // stone, sliced
    static engine::SpritePtr pier();        // wooden planks, sliced
    static engine::SpritePtr bollard();
    static engine::SpritePtr craneBase();
    static engine::SpritePtr craneArm();    // 0.2 x 1.2 units, hook at the bottom
    static engine::SpritePtr ripple();
    static engine::SpritePtr water();       // a vertical gradient, stretched over the harbour
    static engine::SpritePtr berthNumber(int number);

    static engine::SpritePtr bubble();      // a white disc with a soft rim
    static engine::SpritePtr waitingBubble();
    static engine::SpritePtr clockIcon();
    static engine::SpritePtr coinIcon();
};

} // namespace Quorvel_RurudiZurezudazo
