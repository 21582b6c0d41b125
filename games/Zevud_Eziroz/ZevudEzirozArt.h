#pragma once
// The harbour's pictures, drawn from shapes and cached: the sea, boats (two hull shapes in
// any colour, a light, a selection ring, logos), the code symbols of the labels, rocks and a
// buoy, the dock with its quay and crane, and the interface (Morse key, joystick, gauge,
// progress ticks, radar, edge arrows, anchor).
//
// World sprites are 100 pixels to a world unit unless said otherwise; interface sprites are
// drawn at their reference size.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel_VazozirorEvuv {

enum class HullShape { Tug, Launch };
enum class LogoShape { Star, Wheel, Fish, Anchor };

class ZevudEzirozArt {
public:
    static constexpr float kPixelsPerUnit = 100;

    // --- sea and map ------------------------------------------------------------------
    static engine::SpritePtr water();
    static engine::SpritePtr waveMark();

    // --- boats ------------------------------------------------------------------------
    static engine::SpritePtr hull(HullShape shape, engine::Color color);
    // The hull's outline in local units (the sprite's centre at the origin, bow up).
    static std::vector<engine::Vec2> hullOutline(HullShape shape);
    static engine::SpritePtr light();
    static engine::SpritePtr lightHalo();
    static engine::SpritePtr selectionRing();
    static engine::SpritePtr logo(LogoShape shape, engine::Color color);
    // The labels' sprite sheet: 0 the dash, 1 the dot (white, tinted by the label).
    static std::vector<engine::SpritePtr> codeSymbols();

    // --- obstacles and dock -------------------------------------------------------------
    static engine::SpritePtr rock(int variant);
    static std::vector<engine::Vec2> rockOutline(int variant);
    static engine::SpritePtr buoy();
    static engine::SpritePtr quay();
    static engine::SpritePtr pier();
    static engine::SpritePtr berth();
    static engine::SpritePtr craneBase();
    static engine::SpritePtr craneArm();

    // --- interface --------------------------------------------------------------------
    static engine::SpritePtr morseKey();
    static engine::SpritePtr joystickRing();
    static engine::SpritePtr joystickKnob();
    static engine::SpritePtr gaugeDial();
    static engine::SpritePtr gaugeFill();
    static engine::SpritePtr gaugeWaves();
    static engine::SpritePtr tick();
    static engine::SpritePtr radarDisc();
    static engine::SpritePtr radarSweep();
    static engine::SpritePtr radarDot();
    static engine::SpritePtr edgeArrow();
    static engine::SpritePtr anchorIcon();
};

} // namespace Quorvel_VazozirorEvuv
