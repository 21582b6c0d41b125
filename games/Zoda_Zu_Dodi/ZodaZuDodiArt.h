#pragma once
// The station's pictures, drawn from shapes and cached: the sky and the town behind the
// station, the canopy, the five service machines (two fuel pumps, a charger, a tyre stand and
// a water tap), the cars (four bodies in any colour, a wheel, the happy and angry bubbles),
// the control console (knob, dial and needle, slider tracks and handles, the charger's
// screen, the water tank, the pressure strip and its marker) and the frosted pane shown
// before the end panel.
//
// World sprites are 100 pixels to a world unit; pixels are counted from the top-left.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel_ZodaZuDodi {

enum class CarShape { Hatchback, Sedan, Van, Pickup };
enum class MachineKind { PetrolPump, DieselPump, Charger, TyreStand, WaterTap };

class ZodaZuDodiArt {
public:
    // --- the station ------------------------------------------------------------------
    static engine::SpritePtr sky();
    static engine::SpritePtr town();
    static engine::SpritePtr canopy();
    static engine::SpritePtr machine(MachineKind kind);
    static engine::SpritePtr halo();

    // --- cars -------------------------------------------------------------------------
    static engine::SpritePtr carBody(CarShape shape, engine::Color color);
    static engine::SpritePtr wheel();
    static engine::SpritePtr bubble(bool happy);

    // --- the console ------------------------------------------------------------------
    static engine::SpritePtr console();
    static engine::SpritePtr knobBase();
    static engine::SpritePtr knobCap(engine::Color accent);
    static engine::SpritePtr dial(const char* leftMark, const char* rightMark);
    static engine::SpritePtr needle();
    static engine::SpritePtr track(bool vertical);
    static engine::SpritePtr handle(bool vertical, engine::Color accent);
    static engine::SpritePtr screen();
    static engine::SpritePtr battery();
    static engine::SpritePtr tank();
    static engine::SpritePtr pressureStrip();
    static engine::SpritePtr marker();

    // --- the interface ------------------------------------------------------------------
    static engine::SpritePtr frostedPane();
};

} // namespace Quorvel_ZodaZuDodi
