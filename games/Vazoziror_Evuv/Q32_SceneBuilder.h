#pragma once
// Builds Q32's scene: the perspective camera over the sea, the sea with its waves, the four
// walls, the three edge markers, the target gate with its indicator and lights, the ship
// template (eight tinted hulls, code label, selection ring, arrow, warning sign and zone,
// explosion) and the interface: the joystick, the boost and Morse buttons and the code label.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q32_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        // The camera rests at y -140 and looks at the sea's middle from below it, with a
        // narrow view that shows about 22 units across.
        engine::Vec3 cameraPosition{0, -140, -242.5f};
        engine::Vec3 cameraLooksAt{0, 0, 0};
        float fieldOfView = 8;
        engine::Color sky = engine::Color::rgba8(30, 96, 156);
        // The sea and its walls (x -30 to 30, y -33 to 37).
        float seaLeft = -30, seaRight = 30, seaBottom = -33, seaTop = 37;
        float wallThickness = 2;
        // Ships.
        engine::Vec2 hullSize{1.4f, 3.6f};
        engine::Vec3 hullCollider{1.2f, 1, 3.2f};
        engine::Vec3 warningZone{2.6f, 1.2f, 5.2f};
        float ringSize = 4.6f;
        float labelOffset = 2.4f;  // the code label's distance above the ship on the screen
        int labelFont = 180;
        float arrowSize = 2.6f;
        std::vector<engine::Color> tints{engine::Color::rgba8(240, 240, 240), engine::Color::rgba8(250, 210, 70),
                                         engine::Color::rgba8(110, 210, 120), engine::Color::rgba8(250, 140, 90),
                                         engine::Color::rgba8(120, 180, 250), engine::Color::rgba8(220, 120, 220),
                                         engine::Color::rgba8(130, 230, 220), engine::Color::rgba8(250, 120, 140)};
        // The target gate.
        engine::Vec2 gateSize{2, 6};
        float markerInset = 2;  // the edge markers' distance inside the walls
        // The interface (1080 x 1920 reference, centred).
        engine::Vec2 joystickAt{-300, -740};
        float joystickSize = 340;
        engine::Vec2 boostAt{50, -810};
        float boostSize = 200;
        engine::Vec2 morseAt{320, -730};
        float morseSize = 290;
        engine::Vec2 codePanelAt{0, -505};
        float boostVolume = 0.4f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Vazoziror_Evuv".
    static void registerScene();
    static void build(engine::Scene& scene);
};
